#include "Records/KeyLayout.h"

#include "Records/Check.h"
#include "Records/Keys.h"

#include <nlohmann/json.hpp>

namespace zorvanek::records {

std::string keyLayout(std::span<const Shape> shapes)
{
    using Json = nlohmann::json;
    // As JSON, so that no name that holds a separator of the text can be taken for two.
    Json types = Json::object();
    for (const Shape& shape : shapes) {
        // A field that a key reads, with the text that it reads as where a record lacks it.
        const auto part = [&shape](std::string_view name) {
            const Field* field = findField(shape, name);
            return Json{name, field ? Json(absentText(*field)) : Json()};
        };
        Json keys = Json::object();
        for (const DerivedKey& key : shape.keys) {
            Json& parts = keys[key.name] = Json::array();
            for (const KeyPart& each : key.parts)
                parts.push_back(part(each.field));
        }
        Json queried = Json::array();
        for (const std::string_view property : shape.queried)
            queried.push_back(part(property));
        types[shape.type] = {{"queried", std::move(queried)}, {"keys", std::move(keys)}};
    }
    return Json{{"separator", std::string(1, KEY_SEPARATOR)},
                {"escape", std::string(1, KEY_ESCAPE)},
                {"types", std::move(types)}}
        .dump();
}

}  // namespace zorvanek::records

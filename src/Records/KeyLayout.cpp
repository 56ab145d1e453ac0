#include "Records/KeyLayout.h"

#include "Records/Keys.h"

#include <nlohmann/json.hpp>

namespace zorvanek::records {

std::string keyLayout(std::span<const Shape> shapes)
{
    using Json = nlohmann::json;
    // As JSON, so that no name that holds a separator of the text can be taken for two.
    Json types = Json::object();
    for (const Shape& shape : shapes) {
        Json keys = Json::object();
        for (const DerivedKey& key : shape.keys) {
            Json& parts = keys[key.name] = Json::array();
            for (const KeyPart& part : key.parts)
                parts.push_back({part.field, part.absent});
        }
        types[shape.type] = {{"queried", shape.queried}, {"keys", std::move(keys)}};
    }
    return Json{{"separator", std::string(1, KEY_SEPARATOR)},
                {"escape", std::string(1, KEY_ESCAPE)},
                {"types", std::move(types)}}
        .dump();
}

}  // namespace zorvanek::records

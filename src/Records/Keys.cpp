#include "Records/Keys.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

namespace zorvanek::records {
namespace {

using Json = nlohmann::json;

/// A flag as true or false, a whole number in decimal and a text as it stands.
std::string textOf(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    if (value.is_number())
        return std::to_string(static_cast<std::int64_t>(value.get<double>()));
    return value.get<std::string>();
}

std::string partOf(const KeyPart& part, const Json& record)
{
    const auto value = record.find(part.field);
    return value == record.end() || value->is_null() ? std::string(part.absent) : textOf(*value);
}

std::string derive(const DerivedKey& key, const Json& record)
{
    std::string text;
    for (const KeyPart& part : key.parts) {
        if (&part != key.parts.data())
            text += KEY_SEPARATOR;
        text += escapedPart(partOf(part, record));
    }
    return text;
}

}  // namespace

std::string escapedPart(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char letter : text) {
        if (letter == KEY_SEPARATOR || letter == KEY_ESCAPE)
            escaped += KEY_ESCAPE;
        escaped += letter;
    }
    return escaped;
}

std::string keyText(const Shape& shape, std::string_view property, const Json& record)
{
    if (const auto key = std::ranges::find(shape.keys, property, &DerivedKey::name); key != shape.keys.end())
        return derive(*key, record);
    return partOf({property, ""}, record);
}

bool writeKeys(const Shape& shape, Json& record)
{
    bool changed = false;
    for (const DerivedKey& key : shape.keys) {
        Json derived = derive(key, record);
        Json& written = record[key.name];
        changed = changed || written != derived;
        written = std::move(derived);
    }
    return changed;
}

}  // namespace zorvanek::records

/*
 * Turns a record's own fields into the texts that an index compares. Queries go through keyText
 * and writes through writeKeys, and both build a derived key with the same helper, so that a
 * stored key and a queried one agree. The defaults of absentText stand in for fields that the
 * record lacks.
 */
#include "Records/Keys.h"

#include "Records/Check.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace zorvanek::records {
namespace {

using Json = nlohmann::json;

/// A flag as true or false, a whole number in decimal and a text as it stands.
std::string textOf(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    // The trip through double makes 2 and 2.0 both read "2". The cast relies on the shape having
    // bounded the number.
    if (value.is_number())
        return std::to_string(static_cast<std::int64_t>(value.get<double>()));
    return value.get<std::string>();
}

std::string partOf(const Shape& shape, std::string_view name, const Json& record)
{
    // Null counts as missing, so both file under the same default.
    if (const auto value = record.find(name); value != record.end() && !value->is_null())
        return textOf(*value);
    const Field* field = findField(shape, name);
    if (!field)
        throw std::logic_error(std::string(shape.type) + " has no field \"" + std::string(name) + '"');
    return absentText(*field);
}

std::string derive(const Shape& shape, const DerivedKey& key, const Json& record)
{
    std::string text;
    for (const KeyPart& part : key.parts) {
        // Compares addresses, so only the first part goes without a separator, even where its text
        // is empty.
        if (&part != key.parts.data())
            text += KEY_SEPARATOR;
        text += escapedPart(partOf(shape, part.field, record));
    }
    return text;
}

}  // namespace

std::string absentText(const Field& field)
{
    if (field.kind == Kind::Boolean)
        return "false";
    return field.kind == Kind::Integer ? std::to_string(field.absent) : std::string();
}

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
    // Unused slots of queried hold an empty name, which the search alone would find.
    if (property.empty() || std::ranges::find(shape.queried, property) == shape.queried.end())
        throw std::invalid_argument(std::string(shape.type) + " has no index of \"" + std::string(property) +
                                    '"');
    if (const auto key = std::ranges::find(shape.keys, property, &DerivedKey::name); key != shape.keys.end())
        return derive(shape, *key, record);
    return partOf(shape, property, record);
}

bool writeKeys(const Shape& shape, Json& record)
{
    bool changed = false;
    for (const DerivedKey& key : shape.keys) {
        Json derived = derive(shape, key, record);
        // A key that the record lacks is created here as null, which differs from the derived text
        // and so counts as a change.
        Json& written = record[key.name];
        changed = changed || written != derived;
        written = std::move(derived);
    }
    return changed;
}

}  // namespace zorvanek::records

/*
 * Checks a JSON record against a Shape and puts the first fault it meets into words. findFault
 * works inwards: the record must be an object, its id must pass, its fields must be of their
 * kinds, and only then are the rules between fields tested, because Reading converts values
 * without checking them. withNewestEntries is a separate step that shortens overlong lists in a
 * copy. The functions after it look up single fields and numbers without checking the whole
 * record.
 */
#include "Records/Check.h"

#include "Records/Ids.h"
#include "Records/Shapes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace zorvanek::records {
namespace {

using Json = nlohmann::json;

/// What every id must be, in the words of a refusal.
std::string anId()
{
    return "an id of 1 to " + std::to_string(LONGEST_ID) + " bytes";
}

// The limit itself passes, on both sides of zero. NaN does not, since a comparison with it is
// false.
bool isWithin(const Json& value, double limit)
{
    return value.is_number() && std::abs(value.get<double>()) <= limit;
}

// Judges a single value; for a list, problemOf calls it once per entry. A null entry therefore
// fails, except under Kind::Anything.
bool fits(const Field& field, const Json& value)
{
    switch (field.kind) {
    case Kind::Boolean:
        return value.is_boolean();
    case Kind::Integer:
        // isWholeNumber must come first: get<double> throws on a text or a list.
        return isWholeNumber(value) && value.get<double>() >= static_cast<double>(field.least) &&
               value.get<double>() <= static_cast<double>(field.most);
    case Kind::Number:
        return isWithin(value, static_cast<double>(LARGEST_NUMBER));
    case Kind::Date:
        return isWithin(value, LARGEST_DATE);
    case Kind::Text:
        return value.is_string();
    case Kind::Id:
        return value.is_string() && isId(value.get_ref<const std::string&>());
    case Kind::IdOrEmpty:
        return value.is_string() &&
               (value.get_ref<const std::string&>().empty() || isId(value.get_ref<const std::string&>()));
    case Kind::Anything:
        return true;
    }
    return false;
}

// Words the conditions that fits tests, so a change to a kind belongs in both. An Integer with
// least 0 and most 7 reads "a whole number from 0 to 7".
std::string describe(const Field& field)
{
    switch (field.kind) {
    case Kind::Boolean:
        return "true or false";
    case Kind::Integer:
        return "a whole number from " + std::to_string(field.least) + " to " + std::to_string(field.most);
    case Kind::Number:
        return "a number from " + std::to_string(-LARGEST_NUMBER) + " to " + std::to_string(LARGEST_NUMBER);
    case Kind::Date:
        return "a date in milliseconds";
    case Kind::Text:
        return "a text";
    case Kind::Id:
        return anId();
    case Kind::IdOrEmpty:
        return anId() + " or empty";
    case Kind::Anything:
        return "anything";
    }
    return {};
}

std::optional<std::string> problemOf(const Field& field, const Json& value)
{
    if (field.form == Field::Form::One) {
        if (fits(field, value))
            return std::nullopt;
        return "must be " + describe(field);
    }
    if (!value.is_array())
        return "must be a list";
    // An entries or mostEntries of 0 sets no limit. With entries 3, a list of 2 is refused with
    // "must have 3 entries".
    if (field.entries != 0 && value.size() != field.entries)
        return "must have " + std::to_string(field.entries) + " entries";
    if (field.mostEntries != 0 && value.size() > field.mostEntries)
        return "must have at most " + std::to_string(field.mostEntries) + " entries";
    // Entries are counted from 0 in the message too, so a bad first one is "entry 0".
    for (std::size_t index = 0; index < value.size(); ++index) {
        if (!fits(field, value[index]))
            return "entry " + std::to_string(index) + " must be " + describe(field);
    }
    return std::nullopt;
}

/// What a rule reads of a property, once every property is of its kind.
class Reading {
public:
    explicit Reading(const Json& record) : _record(record) {}

    // A missing or null property counts as 0. A text would make get<double> throw, hence the check
    // of the fields beforehand.
    std::int64_t number(std::string_view field) const
    {
        const Json* value = find(field);
        return value ? static_cast<std::int64_t>(value->get<double>()) : 0;
    }

    // Means a count of entries only for a list: the JSON library gives a text or a number the size
    // 1.
    std::int64_t length(std::string_view field) const
    {
        const Json* value = find(field);
        return value ? static_cast<std::int64_t>(value->size()) : 0;
    }

private:
    const Json* find(std::string_view field) const
    {
        const auto found = _record.find(field);
        return found == _record.end() || found->is_null() ? nullptr : &*found;
    }

    // Only a reference, so the record must outlive the reader.
    const Json& _record;
};

std::optional<std::string> problemOf(const Rule& rule, const Reading& record)
{
    const std::string other(rule.other);
    switch (rule.test) {
    case Rule::Test::InStep:
        if (record.length(rule.field) == record.length(rule.other))
            return std::nullopt;
        return "must have an entry for each of the " + other;
    case Rule::Test::Counted:
        // A missing list and a missing count agree, as both read as 0.
        if (record.length(rule.field) == record.number(rule.other))
            return std::nullopt;
        return "must have " + other + " entries";
    case Rule::Test::AtMost:
        if (record.length(rule.field) <= record.number(rule.other))
            return std::nullopt;
        return "must have at most " + other + " entries";
    case Rule::Test::Seat:
        // Seats count from 0: with 4 in the other field, 3 passes and 4 fails. Where that field is
        // 0 or missing, max raises the bound to 1, so seat 0 still passes. Only the upper end is
        // tested here.
        if (record.number(rule.field) < std::max<std::int64_t>(record.number(rule.other), 1))
            return std::nullopt;
        return "must be a seat below " + other;
    }
    return std::nullopt;
}

}  // namespace

// A fault of the record as a whole names no field, so its problem stands alone.
std::string Fault::text() const
{
    return field.empty() ? problem : std::string(field) + ' ' + problem;
}

std::optional<Fault> findFault(const Shape& shape, std::string_view document)
{
    // With exceptions off, malformed text parses to a discarded value, which is no object and gets
    // the same refusal as a list or a number would.
    return findFault(shape, Json::parse(document, nullptr, /*allow_exceptions=*/false));
}

std::optional<Fault> findFault(const Shape& shape, const Json& record)
{
    if (!record.is_object())
        return Fault{{}, "the record is not a JSON object"};
    // Tested for any shape, whether or not its fields list an id.
    const auto id = record.find("id");
    if (id == record.end() || !id->is_string() || !isId(id->get_ref<const std::string&>()))
        return Fault{"id", "must be " + anId()};

    for (const Field& field : shape.fields) {
        const auto value = record.find(field.name);
        if (value == record.end() || value->is_null()) {
            // Only a single Id is required. A missing IdOrEmpty, or a missing list of ids, is
            // passed over.
            if (field.kind == Kind::Id && field.form == Field::Form::One)
                return Fault{field.name, "must be " + anId()};
            continue;  // the default serves
        }
        if (auto problem = problemOf(field, *value))
            return Fault{field.name, std::move(*problem)};
    }
    const Reading reading(record);
    for (const Rule& rule : shape.rules) {
        if (auto problem = problemOf(rule, reading))
            return Fault{rule.field, std::move(*problem)};
    }
    return std::nullopt;
}

// Gives nothing when there is nothing to shorten, including when the record is no object, so an
// empty result means that the record stands as it was.
std::optional<Json> withNewestEntries(const Shape& shape, const Json& record)
{
    if (!record.is_object())
        return std::nullopt;
    std::optional<Json> mended;
    for (const Field& field : shape.fields) {
        const auto value = record.find(field.name);
        if (field.mostEntries == 0 || value == record.end() || !value->is_array() ||
            value->size() <= field.mostEntries)
            continue;
        // Copied only at the first overlong list; later ones are shortened in the same copy.
        if (!mended)
            mended = record;
        Json& list = (*mended)[field.name];
        // Entries go from the front, so lists must run from oldest to newest. Each list is cut by
        // its own limit, so two that an InStep rule ties should share one.
        list.erase(list.begin(),
                   list.begin() + static_cast<std::ptrdiff_t>(oldestBeyond(list.size(), field.mostEntries)));
    }
    return mended;
}

// Goes by value, not by JSON type: 5.0 is whole, 5.5 is not.
bool isWholeNumber(const Json& value)
{
    return isWithin(value, static_cast<double>(LARGEST_NUMBER)) &&
           value.get<double>() == std::trunc(value.get<double>());
}

// The pointer leads into the shape's own fields and is good only as long as they are.
const Field* findField(const Shape& shape, std::string_view name)
{
    const auto found = std::ranges::find(shape.fields, name, &Field::name);
    return found == shape.fields.end() ? nullptr : &*found;
}

// Falls back to the field's absent value for a missing property, a text or a fraction such as 2.5.
// The field's least and most are not applied.
std::int64_t wholeNumberIn(const Field& field, const Json& record)
{
    if (!record.is_object())
        return field.absent;
    const auto value = record.find(field.name);
    return value != record.end() && isWholeNumber(*value) ? static_cast<std::int64_t>(value->get<double>())
                                                          : field.absent;
}

}  // namespace zorvanek::records

/*
 * Turns records into JSON text and back, driven by the field lists of visitFields. Encoding copies
 * the record into a Writer's object and then adds the derived keys. Decoding parses without
 * exceptions, lets the record's shape mend or refuse the object, and only then lets a Reader fill
 * a default record. The shape test has to come first, since the Reader's typed reads throw on a
 * value of another type.
 */
#include "Game/GameRecords/RecordJson.h"

#include "Game/GameRecords/RecordFields.h"
#include "Records/Check.h"
#include "Records/Keys.h"
#include "Records/Shapes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <type_traits>

namespace zorvanek {
namespace {

using Json = nlohmann::json;

/// Fills properties from a JSON object that has passed its shape, so each is of its type already.
class Reader {
public:
    explicit Reader(const Json& object) : _object(object) {}

    // A missing or null property leaves the value untouched, so the default of the record stands.
    void operator()(const char* name, auto& value)
    {
        if (const Json* stored = find(name))
            read(*stored, value);
    }
    /// An entry that is no whole number spoils its own turn, and not the whole game.
    void turnLog(const char* name, std::vector<int>& log)
    {
        // Unlike the read of a vector below, this appends to the log without clearing it. The
        // entries 4, "x", 7 give 4, NOT_FOUND, 7.
        const Json* stored = find(name);
        if (!stored)
            return;
        for (const Json& entry : *stored)
            log.push_back(records::isWholeNumber(entry) ? entry.get<int>() : NOT_FOUND);
    }

private:
    const Json* find(const char* name) const
    {
        // Null counts as missing, which is also how the Writer stores an empty optional.
        const auto stored = _object.find(name);
        return stored == _object.end() || stored->is_null() ? nullptr : &*stored;
    }

    static void read(const Json& json, bool& value) { value = json.get<bool>(); }
    static void read(const Json& json, std::string& value) { json.get_to(value); }
    static void read(const Json& json, double& value) { value = json.get<double>(); }
    // Goes through double and cuts off a fraction: 3.9 gives 3.
    static void read(const Json& json, int& value) { value = static_cast<int>(json.get<double>()); }
    static void read(const Json& json, Timestamp& value)
    {
        // The number is a count of Timestamp's own ticks, the same that the Writer stores. A
        // Timestamp with another tick would change the meaning of stored dates.
        value = Timestamp(Timestamp::duration(static_cast<Timestamp::rep>(json.get<double>())));
    }
    // An enum is stored as its number, the default of nlohmann::json, so renumbering one changes
    // what stored records mean.
    template <class Enum>
    requires std::is_enum_v<Enum>
    static void read(const Json& json, Enum& value) { value = static_cast<Enum>(json.get<int>()); }

    template <class Value>
    static void read(const Json& json, std::optional<Value>& value)
    {
        // The optional gets a default value first, and the overload for its type fills that. A
        // null property never comes this far, since find stops it.
        read(json, value.emplace());
    }

    template <class Value>
    static void read(const Json& json, std::vector<Value>& list)
    {
        // The stored list replaces a default one and does not extend it.
        list.clear();
        for (const Json& element : json) {
            Value value{};
            read(element, value);
            list.push_back(std::move(value));
        }
    }

    template <class Value, std::size_t size>
    static void read(const Json& json, std::array<Value, size>& array)
    {
        // Lengths may differ: three stored elements for an array of five fill indexes 0 to 2, and
        // the last two keep their defaults. Surplus elements are ignored.
        for (std::size_t index = 0; index < std::min(size, json.size()); ++index)
            read(json[index], array[index]);
    }

    // Not a copy, so the JSON object must outlive the Reader.
    const Json& _object;
};

// The counterpart of Reader. Most values convert by themselves; the optional overloads write null
// when empty, so the property is still present.
struct Writer {
    void operator()(const char* name, const auto& value) { object[name] = value; }
    void operator()(const char* name, const std::optional<std::string>& text)
    {
        object[name] = text ? Json(*text) : Json();
    }
    void operator()(const char* name, const std::optional<Timestamp>& date)
    {
        object[name] = date ? Json(date->time_since_epoch().count()) : Json();
    }
    void turnLog(const char* name, const std::vector<int>& log) { object[name] = log; }

    Json object = Json::object();
};

template <class Record>
const records::Shape& shapeOf()
{
    // Looked up once per record type. The result is dereferenced at once, so each type stored here
    // needs a shape under its TYPE.
    static const records::Shape& shape = *records::findShape(Record::TYPE);
    return shape;
}

/// The record with its derived keys.
template <class Record>
Json toJson(const Record& record)
{
    Record fields = record;  // the one field list serves reading too, so it cannot take a constant
    Writer writer;
    writer("id", fields.id);
    visitFields(fields, writer);
    // Comes after the fields, because the keys are derived from what the object holds by then.
    records::writeKeys(shapeOf<Record>(), writer.object);
    // A member of a local is not moved by a plain return, so the move is spelled out.
    return std::move(writer.object);
}

template <class Record>
std::optional<Record> fromJson(const Json& object)
{
    const records::Shape& shape = shapeOf<Record>();
    // The mended copy starts again from the top and so has to pass the fault test too. The
    // recursion ends once there is nothing to mend.
    if (const auto mended = records::withNewestEntries(shape, object))
        return fromJson<Record>(*mended);
    if (records::findFault(shape, object))
        return std::nullopt;
    Record record;
    Reader reader(object);
    reader("id", record.id);
    visitFields(record, reader);
    return record;
}

Json parse(std::string_view text)
{
    // Text that is not JSON gives a discarded value and no exception. That value is no array, so
    // decodeRecords returns nothing for it.
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

template <class Record>
std::string encodeRecord(const Record& record)
{
    // Compact text on one line. With `replace`, invalid UTF-8 in a string becomes the replacement
    // character, where the default handler would throw.
    return toJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
std::string queryValue(const Record& record, std::string_view property)
{
    // Builds the whole JSON form, so the key comes from the same derivation as the one in the
    // stored body.
    return records::keyText(shapeOf<Record>(), property, toJson(record));
}

template <class Record>
std::optional<Record> decodeRecord(std::string_view text)
{
    return fromJson<Record>(parse(text));
}

template <class Record>
std::optional<std::vector<Record>> decodeRecords(std::string_view text)
{
    const Json array = parse(text);
    if (!array.is_array())
        return std::nullopt;
    std::vector<Record> records;
    // A record that fails its shape is left out without a trace: three objects with one bad give
    // two records. An empty array gives an empty list, not nothing.
    for (const Json& object : array) {
        if (auto record = fromJson<Record>(object))
            records.push_back(std::move(*record));
    }
    return records;
}

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a type
#define ZORVANEK_STORED_RECORD(Record)                                                                       \
    template std::string encodeRecord(const Record&);                                                        \
    template std::string queryValue(const Record&, std::string_view);                                        \
    template std::optional<Record> decodeRecord(std::string_view);                                           \
    template std::optional<std::vector<Record>> decodeRecords(std::string_view)
// NOLINTEND(bugprone-macro-parentheses)

ZORVANEK_STORED_RECORD(GameEntity);
// The templates are defined only in this file, so a record type without a line here compiles
// elsewhere but fails to link.
ZORVANEK_STORED_RECORD(GamePlayerEntity);
ZORVANEK_STORED_RECORD(InviteEntity);
ZORVANEK_STORED_RECORD(JoinRandomGameEntity);
ZORVANEK_STORED_RECORD(JoinRankedGameEntity);
ZORVANEK_STORED_RECORD(LeagueEntity);
ZORVANEK_STORED_RECORD(PlayerEntity);
ZORVANEK_STORED_RECORD(ServerEntity);

}  // namespace zorvanek

#include "Game/GameRecords/RecordJson.h"

#include "Game/GameRecords/RecordFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace zorvanek {
namespace {

using Json = nlohmann::json;

/// Far beyond any honest count or rating, and small enough that adding two cannot overflow.
constexpr double LARGEST_NUMBER = 1e9;
/// Some thirty thousand years, in milliseconds.
constexpr double LARGEST_DATE = 1e15;
constexpr int MOST_SEATS = 4;

bool isNumberWithin(const Json& json, double limit)
{
    return json.is_number() && std::abs(json.get<double>()) <= limit;
}

/// Fills properties from a JSON object, and remembers whether each was of its type.
class Reader {
public:
    explicit Reader(const Json& object) : _object(object) {}

    void operator()(const char* name, auto& value)
    {
        const auto stored = _object.find(name);
        if (stored != _object.end() && !stored->is_null() && !read(*stored, value))
            _wellTyped = false;
    }
    /// An entry that is no number in range spoils its own turn, and not the whole game.
    void turnLog(const char* name, std::vector<int>& log)
    {
        const auto stored = _object.find(name);
        if (stored == _object.end() || !stored->is_array())
            return (*this)(name, log);
        for (const Json& entry : *stored) {
            int value = 0;
            log.push_back(read(entry, value) ? value : NOT_FOUND);
        }
    }
    void derived(const char*, const std::string&) {}
    bool wellTyped() const { return _wellTyped; }

private:
    static bool read(const Json& json, bool& value) { return json.is_boolean() && take(json, value); }
    static bool read(const Json& json, std::string& value) { return json.is_string() && take(json, value); }
    static bool read(const Json& json, double& value)
    {
        return isNumberWithin(json, LARGEST_NUMBER) && take(json, value);
    }
    static bool read(const Json& json, int& value)
    {
        return isNumberWithin(json, LARGEST_NUMBER) && take(json, value) && value == json.get<double>();
    }
    static bool read(const Json& json, Timestamp& value)
    {
        if (!isNumberWithin(json, LARGEST_DATE))
            return false;
        value = Timestamp(Timestamp::duration(json.get<Timestamp::rep>()));
        return true;
    }
    static bool read(const Json& json, GameType& value) { return readEnum(json, value, GAME_TYPE_4_PLAYER); }
    static bool read(const Json& json, GameStatus& value)
    {
        return readEnum(json, value, GAME_STATUS_REJECTED);
    }
    static bool read(const Json& json, InviteStatus& value)
    {
        return readEnum(json, value, INVITE_STATUS_REJECTED);
    }

    template <class Value>
    static bool read(const Json& json, std::optional<Value>& value)
    {
        return read(json, value.emplace());
    }

    template <class Value>
    static bool read(const Json& json, std::vector<Value>& list)
    {
        if (!json.is_array())
            return false;
        list.clear();
        for (const Json& element : json) {
            Value value{};
            if (!read(element, value))
                return false;
            list.push_back(std::move(value));
        }
        return true;
    }

    template <class Value, std::size_t size>
    static bool read(const Json& json, std::array<Value, size>& array)
    {
        std::vector<Value> list;
        if (!read(json, list) || list.size() != size)
            return false;
        std::ranges::copy(list, array.begin());
        return true;
    }

    template <class Enum>
    static bool readEnum(const Json& json, Enum& value, Enum last)
    {
        int number = 0;
        if (!read(json, number) || number < 0 || number > last)
            return false;
        value = static_cast<Enum>(number);
        return true;
    }

    static bool take(const Json& json, auto& value)
    {
        json.get_to(value);
        return true;
    }

    const Json& _object;
    bool _wellTyped = true;
};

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
    void derived(const char* name, const std::string& key) { object[name] = key; }

    Json object = Json::object();
};

bool haveLength(std::ptrdiff_t length, const auto&... lists)
{
    return ((std::ssize(lists) == length) && ...);
}

bool noneNegative(std::initializer_list<int> counts)
{
    return std::min(counts) >= 0;
}

/// Most records have no rule beyond the types of their properties.
bool isConsistent(const auto&)
{
    return true;
}

bool isConsistent(const GameEntity& game)
{
    const auto isSeat = [](int seat) { return seat >= 0 && seat < MOST_SEATS; };
    const auto seated = std::ssize(game.players);
    return haveLength(game.currentTurnNumber, game.turnPlayers, game.turnLocations, game.turnCellTypes,
                      game.turnSurrenders) &&
           haveLength(seated, game.playerNicknames, game.colors, game.seenEndGame, game.surrenders) &&
           haveLength(std::ssize(game.playerLeagues), game.playerRanks) && seated <= game.numOfPlayers &&
           game.numOfPlayers <= MOST_SEATS && game.activePlayerIndex >= 0 &&
           game.activePlayerIndex < std::max(game.numOfPlayers, 1) &&
           std::ranges::all_of(game.colors, isSeat);
}

bool isConsistent(const PlayerEntity& player)
{
    for (std::size_t type = 0; type < NUMBER_OF_LEAGUES; ++type) {
        if (!noneNegative({player.wins[type], player.losses[type], player.ties[type]}))
            return false;
    }
    const auto inStep = [](const Rivals& rivals) {
        return haveLength(std::ssize(rivals.ids), rivals.nicknames, rivals.counts);
    };
    return inStep(player.nemeses) && inStep(player.dominatees) &&
           noneNegative({player.customGames, player.rankedGames, player.customGamesPlayed});
}

template <class Record>
std::optional<Record> fromJson(const Json& object)
{
    if (!object.is_object())
        return std::nullopt;
    Record record;
    Reader reader(object);
    reader("id", record.id);
    visitFields(record, reader);
    if (!reader.wellTyped() || record.id.empty() || !isConsistent(record))
        return std::nullopt;
    return record;
}

Json parse(std::string_view text)
{
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

template <class Record>
std::string encodeRecord(const Record& record)
{
    Record fields = record;  // the one field list serves reading too, so it cannot take a constant
    Writer writer;
    writer("id", fields.id);
    visitFields(fields, writer);
    return writer.object.dump(-1, ' ', false, Json::error_handler_t::replace);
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
    for (const Json& object : array) {
        if (auto record = fromJson<Record>(object))
            records.push_back(std::move(*record));
    }
    return records;
}

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a type
#define ZORVANEK_STORED_RECORD(Record)                                                                       \
    template std::string encodeRecord(const Record&);                                                        \
    template std::optional<Record> decodeRecord(std::string_view);                                           \
    template std::optional<std::vector<Record>> decodeRecords(std::string_view)
// NOLINTEND(bugprone-macro-parentheses)

ZORVANEK_STORED_RECORD(GameEntity);
ZORVANEK_STORED_RECORD(GamePlayerEntity);
ZORVANEK_STORED_RECORD(InviteEntity);
ZORVANEK_STORED_RECORD(JoinRandomGameEntity);
ZORVANEK_STORED_RECORD(JoinRankedGameEntity);
ZORVANEK_STORED_RECORD(LeagueEntity);
ZORVANEK_STORED_RECORD(PlayerEntity);
ZORVANEK_STORED_RECORD(ServerEntity);

}  // namespace zorvanek

#include "Records/Shapes.h"

#include <algorithm>
#include <array>

namespace zorvanek::records {
namespace {

using enum Kind;
using enum Rule::Test;

constexpr Field whole(std::string_view name, std::int64_t least = -LARGEST_NUMBER,
                      std::int64_t most = LARGEST_NUMBER)
{
    return {.name = name, .kind = Integer, .least = least, .most = most};
}

/// A list of entries of the field's kind, and of a fixed length unless that is 0.
constexpr Field listOf(Field entry, std::size_t entries = 0)
{
    entry.form = Field::Form::List;
    entry.entries = entries;
    return entry;
}

/// The wins, ratings and ranks of a player: one entry for each game type.
constexpr std::size_t PER_TYPE = GAME_TYPES;

constexpr auto GAME_FIELDS = std::to_array<Field>({
    whole("gameType", 0, GAME_TYPES - 1),
    whole("mapID"),
    {"version", Text},
    whole("numOfPlayers", 0, MOST_SEATS),
    whole("status", 0, GAME_STATUSES - 1),
    {"league", Text},
    {"ranked", Boolean},
    {"creationDate", Date},
    {"updateDate", Date},
    whole("activePlayerIndex", 0, MOST_SEATS - 1),
    whole("mode"),
    whole("currentTurnNumber"),
    listOf({"players", Text}),
    listOf(whole("turnPlayers")),
    // A turn that is no move is a pass, and spoils no more than itself.
    listOf({"turnLocations", Anything}),
    listOf({"turnCellTypes", Anything}),
    listOf({"turnSurrenders", Boolean}),
    listOf({"seenEndGame", Boolean}),
    {"ranksCalculated", Boolean},
    listOf({"surrenders", Boolean}),
    listOf(whole("colors", 0, MOST_SEATS - 1)),
    {"dateSortVal", Date},
    listOf({"playerScores", Number}),
    {"random", Boolean},
    listOf({"playerNicknames", Text}),
    listOf({"playerLeagues", Text}),
    listOf(whole("playerRanks")),
});

constexpr auto GAME_RULES = std::to_array<Rule>({
    {"turnPlayers", Counted, "currentTurnNumber"},
    {"turnLocations", Counted, "currentTurnNumber"},
    {"turnCellTypes", Counted, "currentTurnNumber"},
    {"turnSurrenders", Counted, "currentTurnNumber"},
    {"players", AtMost, "numOfPlayers"},
    {"playerNicknames", InStep, "players"},
    {"colors", InStep, "players"},
    {"seenEndGame", InStep, "players"},
    {"surrenders", InStep, "players"},
    {"playerRanks", InStep, "playerLeagues"},
    {"activePlayerIndex", Seat, "numOfPlayers"},
});

constexpr auto PLAYER_FIELDS = std::to_array<Field>({
    {"nickname", Text},
    listOf(whole("ranks"), PER_TYPE),
    listOf(whole("lastRanks"), PER_TYPE),
    listOf(whole("wins", 0), PER_TYPE),
    listOf(whole("losses", 0), PER_TYPE),
    listOf(whole("ties", 0), PER_TYPE),
    listOf({"scores", Number}, PER_TYPE),
    {"league2Player", Text},
    whole("division2Player"),
    {"league3Player", Text},
    whole("division3Player"),
    {"league4Player", Text},
    whole("division4Player"),
    whole("rankedGames", 0),
    whole("numCellsCreatedRanked"),
    whole("numCellsDestroyedRanked"),
    {"avgPercentBoardOwnedRanked", Number},
    whole("customGames", 0),
    whole("customGamesPlayed", 0),
    whole("numCellsCreatedCustom"),
    whole("numCellsDestroyedCustom"),
    {"avgPercentBoardOwnedCustom", Number},
    whole("sortScore"),
    whole("customWins"),
    whole("customLosses"),
    whole("customTies"),
    listOf({"nemesesID", Text}),
    listOf({"nemesesNickname", Text}),
    listOf(whole("nemesesCount")),
    listOf({"dominateesID", Text}),
    listOf({"dominateesNickname", Text}),
    listOf(whole("dominateesCount")),
    listOf({"APNSTokenIDs", Text}),
});

constexpr auto PLAYER_RULES = std::to_array<Rule>({
    {"nemesesNickname", InStep, "nemesesID"},
    {"nemesesCount", InStep, "nemesesID"},
    {"dominateesNickname", InStep, "dominateesID"},
    {"dominateesCount", InStep, "dominateesID"},
});

constexpr auto LINK_FIELDS = std::to_array<Field>({{"gameID", Text}, {"playerID", Text}});

constexpr auto INVITE_FIELDS = std::to_array<Field>({
    {"gameID", Text},
    {"invitingID", Text},
    {"invitedID", Text},
    whole("status", 0, INVITE_STATUSES - 1),
    {"dateTime", Date},
});

constexpr auto CLAIM_FIELDS =
    std::to_array<Field>({{"gameID", Text}, {"playerID", Text}, {"dateTime", Date}});

constexpr auto LEAGUE_FIELDS = std::to_array<Field>({listOf(whole("divisionTotals"))});

constexpr auto SERVER_FIELDS = std::to_array<Field>({{"serverAddress", Text}});

constexpr auto SHAPES = std::to_array<Shape>({
    {GAME_ENTITY, GAME_FIELDS, GAME_RULES},
    {GAME_PLAYER_ENTITY, LINK_FIELDS},
    {INVITE_ENTITY, INVITE_FIELDS},
    {JOIN_RANDOM_GAME_ENTITY, CLAIM_FIELDS},
    {JOIN_RANKED_GAME_ENTITY, CLAIM_FIELDS},
    {LEAGUE_ENTITY, LEAGUE_FIELDS},
    {PLAYER_ENTITY, PLAYER_FIELDS, PLAYER_RULES},
    {SERVER_ENTITY, SERVER_FIELDS},
});

}  // namespace

const Shape* findShape(std::string_view type)
{
    const auto* found = std::ranges::find(SHAPES, type, &Shape::type);
    return found == SHAPES.end() ? nullptr : found;
}

}  // namespace zorvanek::records

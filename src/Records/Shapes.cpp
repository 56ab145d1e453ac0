/*
 * Holds the table of record types as compile-time data: for each type its fields, the rules
 * between them, its keys and who may write it. Small helpers build the field entries, and each
 * array is declared before the shape that points to it. Callers reach the table through findShape
 * or allShapes, and keyText and keyLayout work from its entries, so an edit here can change how
 * records are filed.
 */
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

/// A whole number that a record without it holds as `absent`.
constexpr Field absentAs(Field field, std::int64_t absent)
{
    field.absent = absent;
    return field;
}

/// A list of entries of the field's kind, and of a fixed length unless that is 0.
constexpr Field listOf(Field entry, std::size_t entries = 0)
{
    entry.form = Field::Form::List;
    entry.entries = entries;
    return entry;
}

/// A list of entries of the field's kind, and of at most `most` entries.
constexpr Field mostOf(Field entry, std::size_t most)
{
    entry.form = Field::Form::List;
    // The fixed length stays 0, so a shorter list passes and only the upper limit binds.
    entry.mostEntries = most;
    return entry;
}

/// The wins, ratings and ranks of a player: one entry for each game type.
constexpr std::size_t PER_TYPE = GAME_TYPES;

// Each field is judged by itself here; lengths that depend on another property, such as
// turnPlayers on currentTurnNumber, are left to GAME_RULES.
constexpr auto GAME_FIELDS = std::to_array<Field>({
    whole("gameType", 0, GAME_TYPES - 1),
    whole("mapID"),
    {"version", Text},
    whole("numOfPlayers", 0, MOST_SEATS),
    absentAs(whole("status", 0, GAME_STATUSES - 1), GAME_WAITING),
    {"league", IdOrEmpty},
    {"ranked", Boolean},
    {"creationDate", Date},
    {"updateDate", Date},
    whole("activePlayerIndex", 0, MOST_SEATS - 1),
    whole("mode"),
    whole("currentTurnNumber"),
    listOf({"players", Id}),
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
    listOf({"playerLeagues", IdOrEmpty}),
    listOf(whole("playerRanks")),
});

// A game with currentTurnNumber 3 needs three entries in each of the four turn lists. With
// numOfPlayers 2 it may list up to two players, and activePlayerIndex must be 0 or 1. A missing
// list reads as empty, so a record that names two players but no colors fails.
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

// The per-type lists need exactly three entries when present, indexed by the game type's number. A
// missing division reads as -1, because 0 would not mark a player as being in no league.
constexpr auto PLAYER_FIELDS = std::to_array<Field>({
    {"nickname", Text},
    listOf(whole("ranks"), PER_TYPE),
    listOf(whole("lastRanks"), PER_TYPE),
    listOf(whole("wins", 0), PER_TYPE),
    listOf(whole("losses", 0), PER_TYPE),
    listOf(whole("ties", 0), PER_TYPE),
    listOf({"scores", Number}, PER_TYPE),
    {"league2Player", IdOrEmpty},
    absentAs(whole("division2Player"), NO_DIVISION),
    {"league3Player", IdOrEmpty},
    absentAs(whole("division3Player"), NO_DIVISION),
    {"league4Player", IdOrEmpty},
    absentAs(whole("division4Player"), NO_DIVISION),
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
    listOf({"nemesesID", Id}),
    listOf({"nemesesNickname", Text}),
    listOf(whole("nemesesCount")),
    listOf({"dominateesID", Id}),
    listOf({"dominateesNickname", Text}),
    listOf(whole("dominateesCount")),
    mostOf({"APNSTokenIDs", Text}, MOST_DEVICE_TOKENS),
});

// These lists are parallel: two entries in nemesesID call for two in nemesesNickname and two in
// nemesesCount. Leaving all three out also passes, as each then reads as empty.
constexpr auto PLAYER_RULES = std::to_array<Rule>({
    {"nemesesNickname", InStep, "nemesesID"},
    {"nemesesCount", InStep, "nemesesID"},
    {"dominateesNickname", InStep, "dominateesID"},
    {"dominateesCount", InStep, "dominateesID"},
});

// Both are of kind Id, so a record that lacks either is refused and the key joined from them has
// no empty part.
constexpr auto LINK_FIELDS = std::to_array<Field>({{"gameID", Id}, {"playerID", Id}});

constexpr auto INVITE_FIELDS = std::to_array<Field>({
    {"gameID", Id},
    {"invitingID", Text},  // a nickname
    {"invitedID", Id},
    absentAs(whole("status", 0, INVITE_STATUSES - 1), INVITE_OPEN),
    {"dateTime", Date},
});

constexpr auto CLAIM_FIELDS = std::to_array<Field>({{"gameID", Id}, {"playerID", Id}, {"dateTime", Date}});

constexpr auto LEAGUE_FIELDS = std::to_array<Field>({listOf(whole("divisionTotals"))});

constexpr auto SERVER_FIELDS = std::to_array<Field>({{"serverAddress", Text}});

// The derived keys. A part that the record lacks reads as its field's default.
constexpr auto STATUS_RANKED_RANDOM = std::to_array<KeyPart>({{"status"}, {"ranked"}, {"random"}});
// A begun, ranked game without random files under "1|true" here and under "1|true|false" in the
// longer key.
constexpr auto STATUS_RANKED = std::to_array<KeyPart>({{"status"}, {"ranked"}});
// The keys hold spans of the part arrays, not copies, so those arrays must have static storage, as
// constants at namespace scope do.
constexpr auto GAME_KEYS = std::to_array<DerivedKey>({
    {"statusAndRankedAndRandom", STATUS_RANKED_RANDOM},
    {"statusAndRanked", STATUS_RANKED},
});

constexpr auto GAME_AND_PLAYER = std::to_array<KeyPart>({{"gameID"}, {"playerID"}});
constexpr auto LINK_KEYS = std::to_array<DerivedKey>({{"gameIDAndPlayerID", GAME_AND_PLAYER}});

// An invitation to "p1" that lacks a status files as "p1|0", the same as an open one.
constexpr auto INVITED_AND_STATUS = std::to_array<KeyPart>({{"invitedID"}, {"status"}});
constexpr auto INVITE_KEYS = std::to_array<DerivedKey>({{"invitedIDAndStatus", INVITED_AND_STATUS}});

// A player without a league reads |-1.
constexpr auto TWO_PLAYER = std::to_array<KeyPart>({{"league2Player"}, {"division2Player"}});
constexpr auto THREE_PLAYER = std::to_array<KeyPart>({{"league3Player"}, {"division3Player"}});
constexpr auto FOUR_PLAYER = std::to_array<KeyPart>({{"league4Player"}, {"division4Player"}});
// Division 2 of league "a" gives "a|2". All three keys are written into a player record, but only
// twoPlayer is queried, so keyText throws for the others.
constexpr auto PLAYER_KEYS = std::to_array<DerivedKey>({
    {"twoPlayer", TWO_PLAYER},
    {"threePlayer", THREE_PLAYER},
    {"fourPlayer", FOUR_PLAYER},
});

// The order of names in queried is the order of the index columns, and keyLayout records it, so
// swapping two changes the layout text. Types with fewer than two indexed properties leave the
// other slots empty.
constexpr auto SHAPES = std::to_array<Shape>({
    {GAME_ENTITY,
     GAME_FIELDS,
     GAME_RULES,
     GAME_KEYS,
     {"statusAndRankedAndRandom", "statusAndRanked"},
     Writers::Seated},
    {GAME_PLAYER_ENTITY, LINK_FIELDS, {}, LINK_KEYS, {"playerID", "gameIDAndPlayerID"}, Writers::NamedPlayer},
    {INVITE_ENTITY,
     INVITE_FIELDS,
     {},
     INVITE_KEYS,
     {"invitedIDAndStatus", "gameID"},
     Writers::InviterOrGuest},
    {JOIN_RANDOM_GAME_ENTITY, CLAIM_FIELDS, {}, {}, {"gameID"}, Writers::NamedPlayer},
    {JOIN_RANKED_GAME_ENTITY, CLAIM_FIELDS, {}, {}, {"gameID"}, Writers::NamedPlayer},
    {LEAGUE_ENTITY, LEAGUE_FIELDS, {}, {}, {}, Writers::Provided},
    {PLAYER_ENTITY, PLAYER_FIELDS, PLAYER_RULES, PLAYER_KEYS, {"twoPlayer"}, Writers::Anyone},
    {SERVER_ENTITY, SERVER_FIELDS, {}, {}, {}, Writers::Server},
});

}  // namespace

const Shape* findShape(std::string_view type)
{
    // Type names must match exactly. The result points into the static table, so it stays valid
    // and is not the caller's to free.
    const auto* found = std::ranges::find(SHAPES, type, &Shape::type);
    return found == SHAPES.end() ? nullptr : found;
}

std::span<const Shape> allShapes()
{
    return SHAPES;
}

}  // namespace zorvanek::records

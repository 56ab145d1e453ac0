/*
 * Holds the stored records of the game against recorded JSON, key texts and rules. Records go
 * through encodeRecord and decodeRecord, where malformed text gives an empty result instead of an
 * exception. Two templates build default records and compare them with the shapes from
 * Records/Shapes.h: one the property names, the other the query keys. Further tests spell out the
 * key texts and exercise rating, leagues, nemeses and push tokens on a PlayerEntity in memory.
 */
#include "Game/GameRecords/GameEntity.h"
#include "Game/GameRecords/LinkRecords.h"
#include "Game/GameRecords/PlayerEntity.h"
#include "Game/GameRecords/RecordFields.h"
#include "Game/GameRecords/RecordJson.h"
#include "Records/Keys.h"
#include "Records/Shapes.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <type_traits>

namespace zorvanek {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(GameRecord, BeginsWhenTheFirstRoundEndsAndIsStoredWithItsKeys)
{
    // The date is given in seconds but stored in milliseconds, hence 1800000000000 in the JSON
    // below.
    GameEntity game{.id = "g",
                    .numOfPlayers = 2,
                    .random = true,
                    .updateDate = Timestamp(std::chrono::seconds(1'800'000'000))};
    game.addPlayer("ann", "Ann");
    // The arguments are the cell type and the location, as turnCellTypes [1] and turnLocations
    // [37] show. With two players the turn passes from index 0 to 1, while the status is still 0
    // in both keys.
    game.takeTurn(1, 37);
    const std::string json = encodeRecord(game);
    for (const char* property :
         {R"("statusAndRankedAndRandom":"0|false|true")", R"("statusAndRanked":"0|false")",
          R"("updateDate":1800000000000)", R"("dateSortVal":null)", R"("version":null)",
          R"("turnCellTypes":[1])", R"("turnLocations":[37])", R"("activePlayerIndex":1)"})
        EXPECT_THAT(json, HasSubstr(property));
    // Comparing the second encoding with the first catches a field that decoding drops or alters,
    // without naming the fields one by one.
    EXPECT_EQ(encodeRecord(decodeRecord<GameEntity>(json).value()), json);

    // The second player's turn completes the round, and this moves the status to begun.
    game.takeTurn(0, 2);
    EXPECT_EQ(game.status, GAME_STATUS_BEGUN);
    EXPECT_THAT(game.turnPlayers, ElementsAre(0, 1));
    // The mean of 2 and 5 is 3.5, and the expected 3 shows that the fraction is dropped rather
    // than rounded up.
    EXPECT_EQ(GameEntity{.playerScores = std::vector<double>({2, 5})}.getAverageScore(), 3);
}

TEST(StoredRecords, KeepDefaultsForWhatTheyLackAndFailWhenMalformed)
{
    // Supplies the id, so that a refusal comes from the tested property and not from a missing id:
    // "status":4 becomes {"id":"x","status":4}.
    const auto with = [](const std::string& properties) { return R"({"id":"x",)" + properties + '}'; };
    // A null nickname and an unknown property are both tolerated, and the absent scores leave the
    // default rating of 1450.
    EXPECT_EQ(decodeRecord<PlayerEntity>(with(R"("nickname":null,"new":1)"))->rating(), 1450);

    // Beside wrong types and ranges these are contradictions between fields: a turn number without
    // turns, one player where two are announced, an active index of 2 where two players allow 0
    // and 1. The map ID 4294967296 is 2^32, which would wrap to 0 if it were cut to 32 bits.
    for (const char* bad :
         {R"("status":4)", R"("status":"1")", R"("mapID":1.5)", R"("mapID":4294967296)", R"("ranked":1)",
          R"("updateDate":1e300)", R"("currentTurnNumber":1)", R"("turnLocations":[3])",
          R"("numOfPlayers":2,"players":["a"])", R"("numOfPlayers":2,"activePlayerIndex":2)",
          R"("activePlayerIndex":-1)", R"("playerRanks":[0])", R"("playerScores":[null])"})
        EXPECT_FALSE(decodeRecord<GameEntity>(with(bad))) << bad;
    // 2147483647 is the largest 32-bit int, so one more win would overflow; such a count is
    // refused on reading.
    for (const char* bad : {R"("scores":[1450])", R"("scores":[1e300,0,0])", R"("wins":[2147483647,0,0])",
                            R"("customGamesPlayed":-1)", R"("nemesesID":["a"])", R"("APNSTokenIDs":[1])"})
        EXPECT_FALSE(decodeRecord<PlayerEntity>(with(bad))) << bad;
    // Text without an id is refused as well, and brackets nested 100,000 deep must end in an empty
    // result, not in a crash.
    for (const std::string& bad :
         {std::string(), std::string("{}"), std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_FALSE(decodeRecord<GameEntity>(bad));

    // A list is more lenient than a single record: the entry with status 9 and the bare 7 are
    // skipped, and the good one is kept.
    EXPECT_EQ(decodeRecords<GameEntity>(R"([{"id":"bad","status":9},7,{"id":"good"}])")->size(), 1);
    // The byte 0xFF cannot occur in UTF-8, and nlohmann's dump throws on such text by default, so
    // encodeRecord has to cope with it and still yield readable JSON.
    EXPECT_TRUE(
        decodeRecord<PlayerEntity>(encodeRecord(PlayerEntity{.id = "x", .nickname = "not \xff UTF-8"})));
}

/// The names of the properties that the game reads and writes.
struct PropertyNames {
    void operator()(const char* name, const auto&) { names.emplace_back(name); }
    void turnLog(const char* name, const auto&) { names.emplace_back(name); }
    // Derived names are dropped, because the list is compared with the shape's fields, which must
    // match without them.
    void derived(const char*, const std::string&) {}

    std::vector<std::string> names;
};

template <class... Records>
void expectShapesOfEveryProperty()
{
    const auto expectShapeOf = [](auto record) {
        const records::Shape* shape = records::findShape(decltype(record)::TYPE);
        // ASSERT_TRUE returns from this lambda alone, so a type without a shape is reported and
        // the remaining types are still checked.
        ASSERT_TRUE(shape) << decltype(record)::TYPE;
        std::vector<std::string> shaped;
        for (const records::Field& field : shape->fields)
            shaped.emplace_back(field.name);
        PropertyNames read;
        visitFields(record, read);
        // Order does not matter, but a name that is missing, surplus or listed twice on either
        // side fails.
        EXPECT_THAT(read.names, testing::UnorderedElementsAreArray(shaped)) << decltype(record)::TYPE;
    };
    (expectShapeOf(Records{}), ...);
}

TEST(StoredRecords, ReadOnlyPropertiesThatTheirShapeHasChecked)
{
    expectShapesOfEveryProperty<GameEntity, GamePlayerEntity, InviteEntity, JoinRandomGameEntity,
                                JoinRankedGameEntity, LeagueEntity, PlayerEntity, ServerEntity>();
}

/// A query of a default record asks for what the store derives for one that holds none of its fields: the
/// game's defaults and those of the shapes are one.
template <class... Records>
void expectDefaultKeysAsStored()
{
    const auto expectKeysOf = [](const auto& record) {
        using Record = std::remove_cvref_t<decltype(record)>;
        // The pointer is used unchecked and so needs a shape for the type;
        // expectShapesOfEveryProperty covers the same types and reports a missing one.
        const records::Shape& shape = *records::findShape(Record::TYPE);
        for (const std::string_view property : shape.queried) {
            // The queried list can hold empty slots, which name no property to ask for.
            if (property.empty())
                continue;
            // The stored side knows nothing but an id, so keyText has to fill in the shape's
            // defaults. A default of -1 in the struct against 0 in the shape would give two
            // different texts.
            EXPECT_EQ(queryValue(record, property), records::keyText(shape, property, {{"id", "x"}}))
                << Record::TYPE << ' ' << property;
        }
    };
    (expectKeysOf(Records{}), ...);
}

TEST(StoredRecords, AskForTheKeysOfADefaultRecordAsTheStoreDerivesThem)
{
    expectDefaultKeysAsStored<GameEntity, GamePlayerEntity, InviteEntity, JoinRandomGameEntity,
                              JoinRankedGameEntity, PlayerEntity>();
}

// The texts that existing databases hold: a change of them must come with a rederivation of the stored keys.
TEST(StoredRecords, DeriveEachKeyAsTheDatabasesHoldIt)
{
    GameEntity game{.status = GAME_STATUS_COMPLETE, .ranked = true};
    const GamePlayerEntity link{.gameID = "a|b", .playerID = "c\\"};
    const InviteEntity invite{.gameID = "g", .invitedID = "bo|", .status = INVITE_STATUS_REJECTED};
    const JoinRankedGameEntity claim{{.gameID = "g7"}};
    // League and division join to bronze_2|3; a default player has an empty league and division
    // -1, which gives |-1.
    const PlayerEntity player{.league2Player = "bronze_2", .division2Player = 3};
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {queryValue(game, "statusAndRankedAndRandom"), "2|true|false"},
        {queryValue(game, "statusAndRanked"), "2|true"},
        {queryValue(link, "playerID"), "c\\"},
        {queryValue(link, "gameIDAndPlayerID"), "a\\|b|c\\\\"},
        {queryValue(invite, "invitedIDAndStatus"), "bo\\||2"},
        {queryValue(invite, "gameID"), "g"},
        {queryValue(claim, "gameID"), "g7"},
        {queryValue(player, "twoPlayer"), "bronze_2|3"},
        {queryValue(PlayerEntity{}, "twoPlayer"), "|-1"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(StoredRecords, AreAskedForOnlyByAPropertyThatHasAnIndex)
{
    // Names must match exactly: mapID is a stored field without an index, and statusAndranked
    // differs from a valid name in one letter's case.
    for (const char* property : {"mapID", "statusAndranked", "threePlayer", ""})
        EXPECT_THROW(queryValue(GameEntity{}, property), std::invalid_argument) << property;
    EXPECT_THROW(queryValue(PlayerEntity{}, "fourPlayer"), std::invalid_argument) << "derived, but no index";
}

TEST(PlayerRating, FollowsTheEloRule)
{
    // The change is K * (result - expected), cut towards zero. For 1450 against 1650 the expected
    // result is about 0.24, so with K = 32 a win gives 24.3, hence 24, and a loss -7.7, hence -7.
    // K is 24 at 2100 and 2400 and 16 at 2401. The last row still moves by K = 32, so the player's
    // own 2499 does not choose it.
    const struct {
        int own, opponent, win, tie, loss;
    } cases[] = {{1450, 1450, 16, 0, -16}, {1450, 1650, 24, 8, -7},  {1650, 1450, 7, -8, -24},
                 {2100, 2100, 12, 0, -12}, {2400, 2400, 12, 0, -12}, {2401, 2401, 8, 0, -8},
                 {2499, 2099, 2, -13, -29}};
    for (const auto& each : cases) {
        const auto change = [&](double result) {
            // A fresh player for each result keeps the three changes from adding up.
            PlayerEntity player;
            player.scores[0] = each.own;
            player.calculateScore(GAME_TYPE_2_PLAYER, each.opponent, result);
            return player.rating() - each.own;
        };
        EXPECT_EQ(std::tuple(change(SCORING_WIN), change(SCORING_TIE), change(SCORING_LOSS)),
                  std::tuple(each.win, each.tie, each.loss))
            << each.own << " against " << each.opponent;
    }
    // The lower bound belongs to the higher league: 1499 is Bronze and 1500 already Silver.
    for (const auto& [score, name] :
         {std::pair{1499, "Bronze"}, {1500, "Silver"}, {1999, "Silver"}, {2000, "Gold"}})
        EXPECT_EQ(getLeagueName(leagueForScore(score)), name);
    // Ties count as games played. Three are needed, so none played leaves 3 and three leave 0;
    // beyond that the answer is NOT_FOUND, not a negative number.
    for (const auto& [played, missing] : {std::pair{0, 3}, {3, 0}, {4, NOT_FOUND}})
        EXPECT_EQ(PlayerEntity{.ties = {played}}.getNumberOfGamesUntilLeague(GAME_TYPE_2_PLAYER), missing);
}

TEST(PlayerProfile, NamesANemesisAtThreeLossesAndTheLaterOfEquals)
{
    PlayerEntity player;
    player.addToDominateeCount("cy", "Cy");
    // The check comes before the losses are counted, so it sees 0, 1 and 2 losses, none of which
    // is enough for a nemesis.
    for (int losses = 0; losses < 3; ++losses) {
        EXPECT_EQ(player.getNemesisNickname(), "");
        player.addToNemesisCount("bo", "Bo");
        // Bo and Cy both reach three, and Cy, counted later, wins the tie. The name from the first
        // loss stays in spite of "Renamed".
        player.addToNemesisCount("cy", losses == 0 ? "Cy" : "Renamed");
        // This one reaches three losses last of all, yet an opponent without a nickname must not
        // displace Cy.
        player.addToNemesisCount("nameless", "");
    }
    EXPECT_EQ(player.getNemesisNickname(), "Cy");
    // The single win comes from addToDominateeCount above; it is too little to make Cy a dominatee
    // as well.
    EXPECT_EQ(std::pair(player.getNemesisWins(), player.getNemesisLosses()), std::pair(1, 3));
    EXPECT_EQ(player.getDominateeID(), "");
}

TEST(PlayerProfile, AFloodedListOfPushTokensIsReadAsItsNewestTokens)
{
    std::vector<std::string> tokens;
    for (int token = 0; token < 12; ++token)
        tokens.push_back("t" + std::to_string(token));
    const auto player =
        decodeRecord<PlayerEntity>(nlohmann::json{{"id", "ann"}, {"APNSTokenIDs", tokens}}.dump());
    ASSERT_TRUE(player);
    // Of the twelve tokens t2 to t11 remain, in their old order.
    EXPECT_EQ(player->APNSTokenIDs, std::vector(tokens.end() - 10, tokens.end()));
}

TEST(PlayerProfile, ListsAPushTokenOnceHoweverItIsWritten)
{
    PlayerEntity player;
    // Brackets and spaces are stripped before the token is stored, so the second spelling is
    // recognised as a duplicate and refused.
    EXPECT_TRUE(player.addTokenID("<ab cd>"));
    EXPECT_FALSE(player.addTokenID("abcd"));
    EXPECT_THAT(player.APNSTokenIDs, ElementsAre("abcd"));
}

}  // namespace
}  // namespace zorvanek

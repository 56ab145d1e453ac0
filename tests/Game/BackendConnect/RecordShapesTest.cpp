/*
 * Sends records of each kind to the server and back and compares them in encoded form. The writer
 * is a player with the right to write the record, while the reading goes through the fixture's own
 * client. Comparing encodings needs no equality between records and shows up any field that is
 * lost or altered on the way.
 */
#include "Game/BackendConnect/StoredRecords.h"
#include "Game/GameRecords/GameEntity.h"
#include "Game/GameRecords/LeagueEntity.h"
#include "Game/GameRecords/LinkRecords.h"
#include "Game/GameRecords/PlayerEntity.h"

#include <gmock/gmock.h>

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;

class RecordShapes : public testing::Test, protected StoredRecords {
protected:
    /// Stores the record through the server, as the player who may write it, and reads it back.
    template <class Record>
    void expectKept(const Record& record, ApiClient& writer)
    {
        // A failed assertion leaves only this helper, so the test still goes on to the remaining
        // records.
        ASSERT_EQ(writer.put(pathOf<Record>(record.id), encodeRecord(record)).status, 200) << Record::TYPE;
        EXPECT_EQ(encodeRecord(stored<Record>(record.id)), encodeRecord(record)) << Record::TYPE;
    }

    ApiClient ann{server.port(), "ann"};
    ApiClient bo{server.port(), "bo"};

    // Fixed and in whole milliseconds, so the result depends neither on the clock nor on finer
    // fractions.
    const Timestamp now = Timestamp(1'800'000'000'000ms);
};

TEST_F(RecordShapes, TheServerKeepsEveryRecordAsTheGameWritesIt)
{
    GameEntity game{.id = "g", .version = "2.6", .numOfPlayers = 2, .league = "", .ranked = true};
    game.creationDate = game.updateDate = game.dateSortVal = now;
    game.addPlayer("ann", "Ann");
    game.playerScores = {1450.5, 1610};
    game.playerLeagues = {LEAGUE_BRONZE_2_PLAYER, LEAGUE_SILVER_2_PLAYER};
    game.playerRanks = {NOT_FOUND, 3};
    expectKept(game, ann);
    // The same game is written twice under one id, first while waiting for a player and then with
    // moves, a surrender and end flags, so the second write replaces a stored record.
    game.addPlayer("bo", "Bo");
    for (int turn = 0; turn < 5; ++turn)
        game.takeTurn(turn % 4, 40 + turn);
    game.surrender(1);
    game.seenEndGame[0] = game.ranksCalculated = true;
    expectKept(game, ann);

    // The nickname ends in a byte that never occurs in UTF-8. As both sides are encoded, the test
    // asks that whatever the encoder makes of it stays the same after a round trip.
    PlayerEntity player{
        .id = "ann", .nickname = "Ann \xff", .league2Player = LEAGUE_GOLD_2_PLAYER, .division2Player = 4};
    player.addRankedResult({.id = "ann", .numCellsCreated = 30, .percentBoardOwned = 0.4, .win = true}, 1500);
    player.addCustomResult({.id = "ann", .numCellsDestroyed = 9, .lose = true},
                           {{.id = "bo", .nickname = "Bo", .win = true}});
    player.addTokenID("<ab cd>");
    player.ranks = player.lastRanks = {2, NOT_FOUND, NOT_FOUND};
    // Here bo writes the record of ann, which the server has to accept.
    expectKept(player, bo);

    LeagueEntity league{.id = LEAGUE_GOLD_2_PLAYER, .divisionTotals = {DIVISION_MAX}};
    league.addToNextAvailableDivision();
    expectKept(league, bo);

    expectKept(GamePlayerEntity{"link", "g", "ann"}, ann);
    expectKept(InviteEntity{"invite", "g", "Ann", "bo", INVITE_STATUS_ACCEPTED, now}, ann);
    expectKept(JoinRandomGameEntity{{"random", "g", "bo", now}}, bo);
    expectKept(JoinRankedGameEntity{{"ranked", "g", "bo", now}}, bo);
}

}  // namespace
}  // namespace zorvanek::test

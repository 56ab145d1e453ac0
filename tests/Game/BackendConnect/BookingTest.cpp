/*
 * Plays online games between test clients and a test server, then checks how the results are
 * booked into the stored player, game and league records. A test seats two clients with startGame,
 * reports the outcome with endGame, lets the requests run with settle and compares what is stored.
 * Faults injected into a client's link lose requests or answers, or run another client's steps in
 * the middle of a request, which is how races and outages are brought about. Ranked games go on to
 * a chain that changes ratings, fills league divisions and reorders ranks. Starting records come
 * from edit and store, while plant puts in records with keys or bodies that a normal save would
 * not produce.
 */
#include "Game/BackendConnect/OnlineWorld.h"
#include "Game/GameRecords/ServerEntity.h"
#include "Records/Shapes.h"

namespace zorvanek::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives each test two joined clients. The expected scores rest on the rating of 1450 that a new
// player starts with, so a change to that start value shifts them all.
class OnlineBooking : public OnlineWorld {
protected:
    // Plays one ranked game that only Ann's client reports, so her booking has to write Bo's
    // record as well as her own. The check at the end matters to the callers: while a booking or
    // the rating chain is still running, the stored values they compare would be half finished.
    void annWinsRanked()
    {
        startGame(ann, bo, true);
        ann->endGame(firstSeatWins("ann", "bo"));
        ann.settle();
        EXPECT_FALSE(ann->bookingPending() || ann->calculatingRanks());
    }

    // Puts a player one ranked game short of placement: two wins are on record, and a third ranked
    // game is what assigns a division. Without the last argument the player belongs to no league.
    void rate(const std::string& id, double score, const LeagueRank& division = {"", NOT_FOUND})
    {
        edit<PlayerEntity>(id, [&](PlayerEntity& player) {
            player.scores[0] = score;
            player.wins[0] = 2;
            player.league2Player = division.league;
            player.division2Player = division.division;
        });
    }

    // The index is the division's number and the value its count of members, so {50, 49} means a
    // full division 0 and one free place in division 1.
    std::vector<int> totals(const char* league) { return stored<LeagueEntity>(league).divisionTotals; }

    // Tests join more clients while these references are in use, so a client must keep its address
    // when others are added.
    OnlineClient& ann = join("ann");
    OnlineClient& bo = join("bo");
};

TEST_F(OnlineBooking, TwoClientsThatEndAGameTogetherBookItOnce)
{
    const std::string id = startGame(ann, bo);
    // While Bo's client loads the game in order to book it, Ann's client books the same result, so
    // Bo's has to notice that it has been overtaken.
    bo.link.inject({.request = LOAD_GAME, .meanwhile = [&] {
                        ann->endGame(firstSeatWins("ann", "bo"));
                        ann.settle();
                    }});
    // Ann's saves are carried out but their answers get lost. Her client has to try again without
    // knowing that the first try counted, and adding the result a second time would turn the
    // counts of 1 below into 2.
    ann.link.inject({SAVE_GAME, Loss::Answer});
    ann.link.inject({SAVE_PLAYER, Loss::Answer});
    bo->endGame(firstSeatWins("ann", "bo"));
    EXPECT_TRUE(bo->bookingPending());
    bo.settle();
    // Reporting the same end once more from both sides must change nothing.
    for (OnlineClient* client : {&ann, &bo})
        (*client)->endGame(firstSeatWins("ann", "bo"));
    settle();

    EXPECT_EQ(stored<GameEntity>(id).status, GAME_STATUS_COMPLETE);
    EXPECT_THAT(stored<GameEntity>(id).seenEndGame, ElementsAre(true, true));
    const PlayerEntity winner = *ann->currentPlayerEntity();
    const PlayerEntity loser = *bo->currentPlayerEntity();
    EXPECT_EQ(std::tuple(winner.customGamesPlayed, winner.customWins, winner.numCellsCreatedCustom),
              std::tuple(1, 1, 30));
    EXPECT_EQ(std::tuple(loser.customGamesPlayed, loser.customLosses, loser.numCellsDestroyedCustom),
              std::tuple(1, 1, 1));
    EXPECT_EQ(winner.dominatees.countOf("bo"), 1);
    EXPECT_EQ(loser.nemeses.countOf("ann"), 1);
    // The client that books the game sends the push to the other side. One push to Bo and none to
    // Ann show that Ann's booking was the one that counted.
    EXPECT_THAT(bo.pushes(), ElementsAre("You lost a game against ann"));
    EXPECT_THAT(ann.pushes(), IsEmpty());
}

TEST_F(OnlineBooking, ATieAddsToTheMeanAndMakesNoRival)
{
    // A mean of 30 over three games and a fourth game at 50 give (3 * 30 + 50) / 4 = 35.
    edit<PlayerEntity>("ann", [](PlayerEntity& player) {
        player.customGamesPlayed = 3;
        player.avgPercentBoardOwnedCustom = 30;
    });
    startGame(ann, bo);
    bo->endGame({{"ann", "ann", 0, 0, 50, false, false, true}, {"bo", "bo", 0, 0, 50, false, false, true}});
    bo.settle();
    const auto player = stored<PlayerEntity>("ann");
    EXPECT_EQ(player.customTies, 1);
    EXPECT_EQ(player.avgPercentBoardOwnedCustom, 35);
    // Nobody won, so no nemesis is entered. The push goes to Ann because Bo's client did the
    // booking.
    EXPECT_THAT(player.nemeses.ids, IsEmpty());
    EXPECT_THAT(ann.pushes(), ElementsAre("You tied a game with bo"));
}

TEST_F(OnlineBooking, OnlyTheSurrenderThatWasStoredFirstIsBooked)
{
    startGame(ann, bo);
    // Settling here puts Bo's surrender on the server before Ann's client acts.
    bo->surrenderCurrentGame();
    bo.settle();
    // firstSeatWins lists the winner first, but Ann has the first seat. The swap restores the
    // order of the seats and leaves Ann as the loser.
    auto annLoses = firstSeatWins("bo", "ann");
    std::swap(annLoses[0], annLoses[1]);
    ann->surrenderCurrentGame();
    ann->endGame(annLoses);
    ann.settle();
    bo->endGame(firstSeatWins("ann", "bo"));
    bo.settle();
    // Ann's client reported a loss for her, yet she is booked as the winner: the stored surrender
    // outweighs the reported result.
    EXPECT_EQ(stored<PlayerEntity>("ann").customWins, 1);
    EXPECT_EQ(stored<PlayerEntity>("ann").customLosses, 0);
}

TEST_F(OnlineBooking, TwentyClientsBookingOnePlayerLoseNoResult)
{
    std::vector<OnlineClient*> winners;
    for (int i = 0; i < 20; ++i) {
        winners.push_back(&join("winner" + std::to_string(i)));
        startGame(*winners.back(), bo, /*ranked=*/true);
    }
    // Results are reported only after all twenty games stand, so the bookings run side by side in
    // one settle. Each client also loses one answer to a save of Bo and has to find out whether
    // that save counted.
    for (OnlineClient* winner : winners) {
        winner->link.inject({SAVE_PLAYER + std::string("bo"), Loss::Answer});
        (*winner)->endGame(firstSeatWins((*winner)->identity().id, "bo"));
    }
    settle();

    int saves = 0;
    for (const OnlineClient* winner : winners)
        saves += winner->link.count(SAVE_PLAYER + std::string("bo"));
    EXPECT_GT(saves, 3 * 20) << "they were meant to get in each other's way";
    const auto loser = stored<PlayerEntity>("bo");
    EXPECT_EQ(loser.losses[0], 20);
    // Each game gives Bo 20 created cells, which makes 400. A booking that overwrote another would
    // leave fewer, and one repeated after its lost answer would leave more.
    EXPECT_EQ(loser.numCellsCreatedRanked, 20 * 20);
    EXPECT_EQ(loser.division(), (LeagueRank{"bronze_2", 0}));
    // Several clients are at work when Bo reaches his third ranked game, yet he takes up one place
    // in the division.
    EXPECT_THAT(totals(LEAGUE_BRONZE_2_PLAYER), ElementsAre(1));
}

TEST_F(OnlineBooking, ThreeRankedGamesPlaceBothPlayers)
{
    // Ann gets the last place in division 1, and Bo's placement then has to open division 2.
    store(LeagueEntity{LEAGUE_BRONZE_2_PLAYER, {50, 49}});
    annWinsRanked();
    EXPECT_THAT(ann.heard(), ElementsAre("score 16"));
    // Equal ratings move by 16 points: Ann goes to 1466 and Bo to 1434.
    EXPECT_EQ(stored<PlayerEntity>("bo").rating(), 1434);
    annWinsRanked();
    // Two ranked games do not place a player, so there is neither news nor a ladder yet.
    EXPECT_EQ(ann->checkForLeague(), LeagueNews::None);
    EXPECT_THAT(ann->currentLadder(), IsEmpty());
    annWinsRanked();

    // A win is worth less as the gap between the two widens: 16, then 14, then 13, which makes
    // 1493.
    EXPECT_EQ(ann->currentPlayerEntity()->rating(), 1450 + 16 + 14 + 13);
    EXPECT_EQ(ann->currentPlayerEntity()->division(), (LeagueRank{"bronze_2", 1}));
    EXPECT_EQ(stored<PlayerEntity>("bo").division(), (LeagueRank{"bronze_2", 2}));
    EXPECT_EQ(stored<PlayerEntity>("bo").ranks[0], 0);
    EXPECT_THAT(totals(LEAGUE_BRONZE_2_PLAYER), ElementsAre(50, 50, 1));
    EXPECT_THAT(ann->currentLadder(), ElementsAre(Field(&PlayerEntity::id, "ann")));
    EXPECT_EQ(ann->checkForLeague(), LeagueNews::FirstLeague);
    EXPECT_EQ(ann.customMoves, 0);
    EXPECT_THAT(bo.pushes(), IsEmpty());
}

TEST_F(OnlineBooking, APromotionReranksBothDivisions)
{
    const LeagueRank bronze{LEAGUE_BRONZE_2_PLAYER, 0};
    store(LeagueEntity{bronze.league, {3}});
    store(PlayerEntity{.id = "cy",
                       .ranks = {2, -1, -1},
                       .scores = {1480, 0, 0},
                       .league2Player = bronze.league,
                       .division2Player = 0});
    // With equal ratings the win moves 16 points. Ann rises from 1490 to 1506 and into silver,
    // while Bo drops to 1474 and so falls behind Cy's 1480.
    rate("ann", 1490, bronze);
    rate("bo", 1490, bronze);
    annWinsRanked();

    EXPECT_EQ(ann->currentPlayerEntity()->division(), (LeagueRank{"silver_2", 0}));
    EXPECT_EQ(ann->currentPlayerEntity()->ranks[0], 0);
    EXPECT_THAT(totals(LEAGUE_BRONZE_2_PLAYER), ElementsAre(2));
    EXPECT_THAT(totals(LEAGUE_SILVER_2_PLAYER), ElementsAre(1));
    EXPECT_EQ(stored<PlayerEntity>("cy").ranks[0], 0);
    // The rank held before the change is kept beside the new one.
    EXPECT_EQ(stored<PlayerEntity>("cy").lastRanks[0], 2);

    // Ann's client did the reranking, so Bo's has to read his record again before it builds his
    // ladder.
    bo->refreshPlayerEntity();
    bo.settle();
    bo->generateCurrentLadder();
    bo.settle();
    EXPECT_THAT(bo->currentLadder(),
                ElementsAre(Field(&PlayerEntity::id, "cy"), Field(&PlayerEntity::id, "bo")));
    EXPECT_EQ(bo->currentPlayerEntity()->ranks[0], 1);
}

TEST_F(OnlineBooking, TheRatingChainLetsGoInAnOutageAndFinishesAfterIt)
{
    rate("ann", 1450);
    startGame(ann, bo, true);
    ann.link.inject({.request = LOAD_PLAYER, .meanwhile = [&] { EXPECT_TRUE(ann->calculatingRanks()); }});
    // Five saves of the league lose their answers, so the client cannot tell that Ann is already
    // counted. It stops trying for the time being and leaves her without a division.
    ann.link.inject({"PUT /v1/records/LeagueEntity", Loss::Answer, 5});
    ann->endGame(firstSeatWins("ann", "bo"));
    ann.settle();
    EXPECT_FALSE(ann->calculatingRanks());
    EXPECT_FALSE(stored<PlayerEntity>("ann").hasDivision());

    // Waiting lets the chain resume. The total of 1 shows that the repeated saves counted Ann
    // once.
    ann.waitAWhile();
    ann.waitAWhile();
    EXPECT_EQ(ann.link.faultsLeft(), 0);
    EXPECT_EQ(stored<PlayerEntity>("ann").division(), (LeagueRank{"bronze_2", 0}));
    EXPECT_THAT(totals(LEAGUE_BRONZE_2_PLAYER), ElementsAre(1));
}

TEST_F(OnlineBooking, AForgedLeagueIsRefusedAndTheLeagueStaysOpen)
{
    const HttpAnswer forged =
        api.put(pathOf<LeagueEntity>(LEAGUE_BRONZE_2_PLAYER), R"({"id":"bronze_2","divisionTotals":"junk"})");
    EXPECT_EQ(forged.status, 400);
    EXPECT_THAT(forged.body, HasSubstr("divisionTotals"));

    rate("ann", 1450);
    annWinsRanked();
    EXPECT_EQ(stored<PlayerEntity>("ann").division(), (LeagueRank{"bronze_2", 0}));
    EXPECT_THAT(totals(LEAGUE_BRONZE_2_PLAYER), ElementsAre(1));
}

TEST_F(OnlineBooking, TheRatingChainEndsAtBadRecords)
{
    // plant stores what the server refuses in a PUT. The unreadable league stops the placement,
    // but the rating of 1450 + 16 is stored all the same.
    plant<LeagueEntity>(LEAGUE_BRONZE_2_PLAYER, R"({"id":"bronze_2","divisionTotals":"full"})");
    rate("ann", 1450);
    annWinsRanked();
    EXPECT_EQ(stored<PlayerEntity>("ann").rating(), 1466);
    EXPECT_FALSE(stored<PlayerEntity>("ann").hasDivision());

    // Without Bo's record there is no rating to compare with, so a second win leaves Ann at 1466.
    api.remove(pathOf<PlayerEntity>("bo"));
    annWinsRanked();
    EXPECT_EQ(stored<PlayerEntity>("ann").rating(), 1466);
}

TEST_F(OnlineBooking, OnlyAFirstLeagueAndAStepUpAreNews)
{
    // Each league is judged against the one before it, so the order matters. From bronze_2 to
    // gold_2 skips a league and is no news, from silver_2 to gold_2 is one step up and is, and
    // going down is not.
    const std::pair<const char*, LeagueNews> career[] = {
        {"bronze_2", LeagueNews::FirstLeague}, {"gold_2", LeagueNews::None},
        {"silver_2", LeagueNews::None},        {"gold_2", LeagueNews::Promotion},
        {"bronze_2", LeagueNews::None},        {"silver_2", LeagueNews::Promotion}};
    for (const auto& [league, news] : career) {
        rate("ann", 1450, {league, 0});
        ann->refreshPlayerEntity();
        ann.settle();
        EXPECT_EQ(ann->checkForLeague(), news) << league;
        // The first call uses the news up.
        EXPECT_EQ(ann->checkForLeague(), LeagueNews::None) << league;
        EXPECT_EQ(SaveStore(ann.folder.path()).getText("league2Player"), league);
    }
}

TEST_F(OnlineBooking, ResultsKeepBookingAtTheLargestCountsThatARecordHolds)
{
    constexpr auto LARGEST = static_cast<int>(records::LARGEST_NUMBER);
    // These counts stand at their upper bound, so two more losses must leave them there without
    // making the save fail.
    edit<PlayerEntity>("bo", [](PlayerEntity& player) {
        player.customGamesPlayed = LARGEST;
        player.numCellsCreatedCustom = LARGEST;
        player.customLosses = LARGEST;
    });
    for (int game = 0; game < 2; ++game) {
        startGame(ann, bo);
        ann->endGame(firstSeatWins("ann", "bo"));
        ann.settle();
    }
    const auto loser = stored<PlayerEntity>("bo");
    EXPECT_EQ(std::tuple(loser.customGamesPlayed, loser.numCellsCreatedCustom, loser.customLosses),
              std::tuple(LARGEST, LARGEST, LARGEST));
    EXPECT_EQ(loser.nemeses.countOf("ann"), 2) << "the rest of each result is stored";
}

TEST_F(OnlineBooking, AGameIsMarkedAsBookedOnlyOnceItsResultsAreStoredOrRefused)
{
    const std::string stopped = startGame(ann, bo);
    // This copy of Ann's game never gets its results to the server, as if it were stopped first.
    OnlineClient& annsPhone = join("ann");
    annsPhone.gather();
    annsPhone.heard();
    annsPhone.openMatch(stopped);
    annsPhone.link.inject({SAVE_PLAYER, Loss::Request, FaultyLink::ALWAYS});
    annsPhone->endGame(firstSeatWins("ann", "bo"));
    annsPhone.settle();
    EXPECT_FALSE(stored<GameEntity>(stopped).ranksCalculated);
    EXPECT_EQ(stored<PlayerEntity>("bo").customLosses, 0);

    // Ann's other client finds the game still unmarked and books it in full.
    ann.gather();
    ann.heard();
    ann.openMatch(stopped);
    ann->endGame(firstSeatWins("ann", "bo"));
    ann.settle();
    EXPECT_TRUE(stored<GameEntity>(stopped).ranksCalculated);
    EXPECT_EQ(stored<PlayerEntity>("bo").customLosses, 1);

    // A result that the server refuses is lost like any failed save, and the booking ends.
    const std::string refused = startGame(ann, bo);
    ann.link.inject({SAVE_PLAYER, Loss::NotFound});
    ann->endGame(firstSeatWins("ann", "bo"));
    ann.settle();
    EXPECT_FALSE(ann->bookingPending());
    EXPECT_TRUE(stored<GameEntity>(refused).ranksCalculated);
    // The refused save was the one of Ann's record, so her win is missing while Bo's second loss
    // is booked.
    EXPECT_EQ(stored<PlayerEntity>("ann").customWins, 1) << "the first game's, not this one's";
    EXPECT_EQ(stored<PlayerEntity>("bo").customLosses, 2);
}

TEST_F(OnlineBooking, APushGoesToNoMoreDevicesThanAPlayerMayList)
{
    PlayerEntity flooded = stored<PlayerEntity>("bo");
    for (int i = 0; i < 20'000; ++i)
        flooded.APNSTokenIDs.push_back("token-" + std::to_string(i));
    plant(flooded, queryValue(flooded, "twoPlayer"));  // as a server stored it that had no limit
    // Cyd's pushes go by way of Cyd's own link, where they can be counted.
    OnlineClient& cyd = clients.emplace_back(server.port(), OnlineIdentity{"cyd", "cyd"});
    // The record needs the address of Cyd's link, so it is planted after the client is made, but
    // before the client's first settle.
    plant<ServerEntity>("1", R"({"id":"1","serverAddress":")" + cyd.link.url() + R"(/v1/push"})");
    cyd.settle();

    startGame(cyd, bo);
    cyd.play(0, 37);
    cyd.waitAWhile();
    // Bo's record is read with its newest tokens, not refused for the rest.
    EXPECT_EQ(cyd.link.count("POST /v1/push"), static_cast<int>(records::MOST_DEVICE_TOKENS));
}

TEST_F(OnlineBooking, TheLadderHoldsTheMembersOfTheDivisionWhateverElseIsKeyedIntoIt)
{
    const LeagueRank division{LEAGUE_BRONZE_2_PLAYER, 0};
    rate("ann", 1450, division);
    rate("bo", 1400, division);
    // Mallory's own fields say gold_2, division 3, but the record is planted under the key of Ann
    // and Bo's division. With 5000 points it would head the ladder if the key alone decided.
    PlayerEntity odd{
        .id = "mallory", .nickname = "Mallory", .league2Player = LEAGUE_GOLD_2_PLAYER, .division2Player = 3};
    odd.scores[GAME_TYPE_2_PLAYER] = 5000;
    plant(odd,
          queryValue(PlayerEntity{.league2Player = division.league, .division2Player = division.division},
                     "twoPlayer"));
    ann->refreshPlayerEntity();
    ann.settle();
    ann->generateCurrentLadder();
    ann.settle();
    std::vector<std::string> members;
    for (const PlayerEntity& member : ann->currentLadder())
        members.push_back(member.id);
    EXPECT_THAT(members, ElementsAre("ann", "bo"));
}

}  // namespace
}  // namespace zorvanek::test

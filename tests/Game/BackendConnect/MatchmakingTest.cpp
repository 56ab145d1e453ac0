/*
 * Covers the way a player comes to a seat in someone else's game, first as plain functions over
 * lists of games and claims, then through clients and a server. A seeker stores a claim to the
 * seat, reads the claims on it, and saves the game with itself added if its own claim wins.
 * Requests move only while a client is being settled, so the order of the settle calls decides who
 * overtakes whom. Clock offsets date the claims, and an injected `meanwhile` lets one client act
 * in the middle of another's request.
 */
#include "Game/BackendConnect/GameSearch.h"
#include "Game/BackendConnect/OnlineWorld.h"

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Matchmaking = OnlineWorld;

// The seeker keeps the default score, which is 1450, as the scores stored further down show. Both
// bounds belong to the range: 1250 and 1650 still match, 1249 and 1651 do not.
TEST(RankedChoice, IsTheNearestGameOfAnotherPlayerWithin200Points)
{
    const auto chosenOf = [](const std::vector<std::pair<const char*, double>>& creators) {
        std::vector<GameEntity> games;
        for (const auto& [id, score] : creators)
            games.push_back({.id = id, .numOfPlayers = 2, .players = {id}, .playerScores = {score}});
        const GameEntity* game = chooseRankedGame(games, {.id = "me"});
        return game ? game->id : "none";
    };
    // The distances are 150 and 130, so the second game wins although the first is listed earlier.
    EXPECT_EQ(chosenOf({{"below", 1300}, {"above", 1580}}), "above");
    // Both are exactly 200 away, and on a tie the game listed first is taken.
    EXPECT_EQ(chosenOf({{"first", 1250}, {"second", 1650}}), "first");
    // The seeker's own game would be a perfect match at distance 0, but it is passed over.
    EXPECT_EQ(chosenOf({{"low", 1249}, {"high", 1651}, {"me", 1450}}), "none");
}

TEST(SeatClaims, TheEarliestRecentOneWins)
{
    // An hour past zero leaves room to subtract. The undated claim keeps its default time and must
    // not win merely by looking like the earliest.
    const Timestamp now(1h);
    const std::vector<SeatClaim> claims{{.playerID = "late", .dateTime = now},
                                        {.playerID = "first", .dateTime = now - 60s},
                                        {.playerID = "equal", .dateTime = now - 60s},
                                        {.playerID = "abandoned", .dateTime = now - 61s},
                                        {.playerID = "undated"}};
    // A claim of exactly 60 seconds still counts and one of 61 has lapsed. Of the two equal
    // claims, the one listed first wins.
    EXPECT_EQ(winningClaim(claims, now)->playerID, "first");
    // By now even the latest claim is 120 seconds old, so there is no winner and the result is
    // null.
    EXPECT_EQ(winningClaim(claims, now + 2min), nullptr);
}

TEST_F(Matchmaking, EachKindFindsOnlyOtherPlayersGamesOfItsKind)
{
    OnlineClient& ann = join("ann");
    OnlineClient& bo = join("bo");
    ann->addGame(2, {}, 1, false, true);
    const std::string random = ann->currentGame().id;
    ann->addGame(2, {}, 2, true, false);
    const std::string ranked = ann->currentGame().id;
    // Neither ranked nor random, this game is an invitation to cy, so neither search below may
    // turn it up.
    ann->addGame(2, {"cy"}, 3, false, false);
    ann->findRandomGames();
    ann->findRankedGames();
    ann.settle();
    EXPECT_FALSE(ann->foundRandomGameToJoin() || ann->foundRankedGameToJoin());

    bo->findRandomGames();
    // The second search comes while the first is still under way and must not leave a second
    // claim, which the count of stored claims checks.
    bo->findRandomGames();
    EXPECT_TRUE(bo->seekingRandomGame());
    bo.settle();
    EXPECT_TRUE(bo->foundRandomGameToJoin());
    EXPECT_EQ(bo->games().at(bo->currentGameIndex()).id, random);
    EXPECT_EQ(storedWith<JoinRandomGameEntity>("gameID", random).size(), 1);
    // Joining a random game adds no score for the joiner, whereas the ranked game below gets a
    // score and a rank entry for both seats.
    EXPECT_THAT(stored<GameEntity>(random).playerScores, ElementsAre(1450));
    EXPECT_THAT(stored<GameEntity>(random).playerRanks, IsEmpty());

    bo->findRankedGames();
    bo.settle();
    EXPECT_TRUE(bo->foundRankedGameToJoin());
    EXPECT_EQ(bo->whatIsMyPlayerIndexForCurrentGame(), 1);
    EXPECT_THAT(stored<GameEntity>(ranked).playerScores, ElementsAre(1450, 1450));
    EXPECT_THAT(stored<GameEntity>(ranked).playerRanks, ElementsAre(NOT_FOUND, NOT_FOUND));
}

TEST_F(Matchmaking, AnAbandonedClaimBlocksTheSeatForAMinuteOnly)
{
    OnlineClient& ann = join("ann");
    OnlineClient& bo = join("bo");
    OnlineClient& cy = join("cy");
    ann->addGame(2, {}, 1, false, true);
    ann.settle();

    // A clock one second behind makes bo's claim the earlier one, so it beats cy's for as long as
    // it is recent.
    bo.clockOffset = -1s;
    // The claim itself is stored, but every attempt to read the claims back is lost, so bo never
    // learns of winning and never takes the seat.
    bo.link.inject({"GET /v1/records/JoinRandomGameEntity", Loss::Request, FaultyLink::ALWAYS});
    for (OnlineClient* seeker : {&bo, &cy}) {
        (*seeker)->findRandomGames();
        seeker->settle();
        EXPECT_FALSE((*seeker)->seekingRandomGame() || (*seeker)->foundRandomGameToJoin());
    }
    // Seen from here bo's claim is about 62 seconds old and has lapsed, so a new claim by cy can
    // win.
    cy.clockOffset = 61s;
    cy->findRandomGames();
    cy.settle();
    EXPECT_TRUE(cy->foundRandomGameToJoin());
}

TEST_F(Matchmaking, TwentySeekersWhoAllWinTheirClaimLeaveOneJoiner)
{
    OnlineClient& ann = join("ann");
    ann->addGame(2, {}, 1, true, false);
    ann.settle();
    const std::string id = ann->currentGame().id;

    // Each has loaded the game with its seat free when the next, whose clock is further behind, sets out.
    std::vector<OnlineClient*> seekers;
    for (int i = 0; i < 20; ++i) {
        OnlineClient* seeker = seekers.emplace_back(&join("seeker" + std::to_string(i)));
        // Each seeker's claim is dated an hour before the previous one's, so each finds its own
        // claim the earliest and goes on to save the game.
        seeker->clockOffset = -1h * i;
        if (i > 0) {
            // The searches nest: seeker 0 is held while seeker 1 runs to its end, which in turn
            // waits for seeker 2, and so on. The pointer is captured by value because the variable
            // belongs to one round of the loop.
            seekers[i - 1]->link.inject({.request = LOAD_GAME, .meanwhile = [seeker] {
                                             (*seeker)->findRankedGames();
                                             seeker->settle();
                                         }});
        }
    }
    (*seekers[0])->findRankedGames();
    settle();

    for (OnlineClient* seeker : seekers) {
        // The nesting unwinds from the inside, so the last to set out saves first and the others
        // save over a game that has changed since they loaded it.
        const bool wasFirstToSave = seeker == seekers.back();
        // A seeker whose save is refused gives up the seat instead of trying again.
        EXPECT_EQ(seeker->link.count(SAVE_GAME), 1);
        EXPECT_FALSE((*seeker)->seekingRankedGame());
        EXPECT_EQ((*seeker)->foundRankedGameToJoin(), wasFirstToSave);
        EXPECT_EQ(storedWith<GamePlayerEntity>("playerID", (*seeker)->identity().id).size(), wasFirstToSave);
    }
    EXPECT_THAT(stored<GameEntity>(id).players, ElementsAre("ann", "seeker19"));
}

TEST_F(Matchmaking, ARepeatedCreationDoesNotUnseatTheJoiner)
{
    OnlineClient& ann = join("ann");
    OnlineClient& bo = join("bo");
    // The server stores the new game but ann never hears so, and bo joins before the creation is
    // sent again. The repeat must not put back the game with ann alone in it.
    ann.link.inject({SAVE_GAME, Loss::Answer, 1, [&] {
                         bo->findRandomGames();
                         bo.settle();
                     }});
    ann->addGame(2, {}, 1, false, true);
    ann.openMatch(ann->currentGame().id);
    // Nothing of ann's has been settled before this call, so it carries the creation, its repeat
    // and the move through together.
    ann.play(0, 5);
    const auto game = stored<GameEntity>(ann->currentGame().id);
    EXPECT_THAT(game.players, ElementsAre("ann", "bo"));
    EXPECT_THAT(game.turnLocations, ElementsAre(5));
}

}  // namespace
}  // namespace zorvanek::test

/*
 * Plays games between two clients to check how moves, surrenders and results travel when requests
 * are lost or cross each other. A move shows on the player's own board at once and is then saved
 * on the server; the opponent learns of it by push message or by polling. Most tests inject a loss
 * or an action of the opponent into one request, settle, and compare what the screens heard with
 * what the server holds. Hearing also clears the list, so the order of these expectations matters.
 */
#include "Engine/Text/Utf8.h"
#include "Game/BackendConnect/OnlineWorld.h"

namespace zorvanek::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Members are initialised in the order they are declared, so both players have signed in before
// the game starts. The creator ann has seat 0 and moves first; bo has seat 1.
class OnlineTurns : public OnlineWorld {
protected:
    OnlineClient& ann = join("ann");
    OnlineClient& bo = join("bo");
    const std::string id = startGame(ann, bo);
};

TEST_F(OnlineTurns, ReachTheOpponentByPushAndByPoll)
{
    ann->takeTurnForCurrentGame(1, 37, false);
    // Nothing has been settled yet, so the move is on ann's board before the server has answered.
    EXPECT_TRUE(ann->takingTurn());
    EXPECT_THAT(ann->getTurnLocationsForCurrentGame(), ElementsAre(37));
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("turns 0", "names")) << "the player's own move is no news";
    EXPECT_EQ(ann.customMoves, 1);
    EXPECT_THAT(bo.pushes(), ElementsAre("ann took a turn. It is now your turn."));

    bo->updateCurrentGameForTurns();
    EXPECT_THAT(bo.heard(), ElementsAre("turns 1", "names"));
    bo.play(2, 40, /*gameOver=*/true);
    // The move that ends the game sends no push about a turn.
    EXPECT_THAT(ann.pushes(), IsEmpty());

    // This kind of poll refreshes the names but does not announce bo's move, which remains news
    // for the turn poll that follows.
    ann->updateCurrentGameNotForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("names", "poll ended"));
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("turns 1", "names"));
    // The number counts back from the latest move: 1 gives only the 40 out of 37 and 40.
    EXPECT_THAT(ann->getSubsetOfTurnLocationsForCurrentGame(1), ElementsAre(40));
    EXPECT_THAT(ann->getSubsetOfTurnCellTypesForCurrentGame(2), ElementsAre(1, 2));
}

TEST_F(OnlineTurns, AreStoredOnceThoughTheAnswerIsLostAndTheOpponentHasReplied)
{
    // The server has ann's move and even bo's reply by the time ann sends the move again. The
    // repeat has to recognise its move under the reply, or the move would be stored twice or
    // reported as lost.
    ann.link.inject({SAVE_GAME, Loss::Answer, 1, [&] {
                         bo->updateCurrentGameForTurns();
                         bo.settle();
                         bo.play(0, 2);
                     }});
    ann.play(0, 1);
    // The reply is not announced while ann's own move is being settled; the next poll brings it.
    EXPECT_THAT(ann.heard(), IsEmpty());
    EXPECT_THAT(stored<GameEntity>(id).turnLocations, ElementsAre(1, 2));
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("turns 1", "names"));
}

TEST_F(OnlineTurns, AreRefusedOutOfTurnOnAStaleBoardAndInARemovedGame)
{
    // No move has been made, so it is the turn of seat 0 and not of bo.
    bo.play(0, 9);
    EXPECT_THAT(bo.heard(), ElementsAre("connection lost"));

    // After two moves it is again the turn of seat 0, so only ann's outdated, empty board can be
    // the reason for the refusal.
    edit<GameEntity>(id, [](GameEntity& game) {
        game.takeTurn(0, 1);
        game.takeTurn(0, 2);
    });
    ann.play(0, 9);
    EXPECT_THAT(ann.heard(), ElementsAre("connection lost"));

    ann.openMatch(id);
    bo->removeGame(id);
    bo.settle();
    ann.play(0, 9);
    EXPECT_THAT(ann.heard(), ElementsAre("connection lost"));
    // The refused 9 is neither stored nor left on ann's own board.
    EXPECT_THAT(stored<GameEntity>(id).turnLocations, ElementsAre(1, 2));
    EXPECT_THAT(ann->getTurnLocationsForCurrentGame(), ElementsAre(1, 2));
}

TEST_F(OnlineTurns, AFailedLastMoveIsReportedAndBooksNothing)
{
    // Two lost requests use up the attempts for a move. After a single loss the repeat would get
    // through.
    ann.link.inject({SAVE_GAME, Loss::Request, 2});
    // The results are handed over before the last move, so their booking must wait for that move
    // and be dropped if it fails.
    ann->endGame(firstSeatWins("ann", "bo"));
    ann.play(0, 1, true);
    EXPECT_THAT(ann.heard(), ElementsAre("connection lost"));
    EXPECT_THAT(ann->getTurnLocationsForCurrentGame(), IsEmpty());
    // Letting time pass shows that no retry of the move or of the booking is still waiting.
    ann.waitAWhile();
    EXPECT_FALSE(ann->takingTurn() || ann->bookingPending());
    EXPECT_TRUE(stored<GameEntity>(id).isOpen());

    ann.openMatch(id);
    ann->endGame(firstSeatWins("ann", "bo"));
    ann.play(0, 2, true);
    EXPECT_THAT(stored<GameEntity>(id).turnLocations, ElementsAre(2));
    // Exactly one win, so nothing of the failed first attempt was booked later.
    EXPECT_EQ(stored<PlayerEntity>("ann").customWins, 1);
}

TEST_F(OnlineTurns, ASurrenderThatCrossesAMoveIsAnnouncedOnce)
{
    // The surrender arrives after ann's client has asked for the game but before it saves the
    // move, so the move meets a game that is already over and is dropped.
    ann.link.inject({.request = LOAD_GAME, .meanwhile = [&] {
                         bo->surrenderCurrentGame();
                         bo.settle();
                     }});
    ann.play(0, 1);
    EXPECT_THAT(ann.heard(), ElementsAre("surrender 1"));
    EXPECT_EQ(ann->whoSurrenderedGame(), "bo");
    EXPECT_THAT(stored<GameEntity>(id).turnLocations, IsEmpty());
    // This poll sees the surrender as well but must not announce it a second time.
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("turns 0", "names"));
}

TEST_F(OnlineTurns, ASurrenderErasesNoMoveAndOutlastsAPollThatItOvertook)
{
    ann.play(0, 1);
    // The poll's answer was made before the surrender and arrives after it, so it must not reset
    // what bo's client already knows.
    bo.link.inject({.request = LOAD_GAME, .meanwhile = [&] {
                        bo->surrenderCurrentGame();
                        EXPECT_EQ(bo->whoSurrenderedGameIndex(), 1);
                    }});
    // Two losses would end a move, but the surrender still reaches the server, as ann's poll shows
    // below.
    bo.link.inject({SAVE_GAME, Loss::Request, 2});
    bo->updateCurrentGameNotForTurns();
    bo.heard();
    EXPECT_EQ(bo->whoSurrenderedGameIndex(), 1);

    bo->updateCurrentGameNotForTurns();
    EXPECT_THAT(bo.heard(), ElementsAre("names", "poll ended"));
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("turns 0", "names", "surrender 1"));
    // The surrender was made on a board without ann's move and must not overwrite the stored one.
    EXPECT_THAT(ann->getTurnLocationsForCurrentGame(), ElementsAre(1));
}

TEST_F(OnlineTurns, EveryPollEndsUnlessItsMatchHasGone)
{
    // Opening the match again replaces the one that asked, so the answer to the old poll is heard
    // by nobody.
    ann->updateCurrentGameForTurns();
    ann.openMatch(id);
    EXPECT_THAT(ann.heard(), IsEmpty());

    // The players are a number here, which the game cannot decode. Planting gets such a body past
    // the server's check.
    plant<GameEntity>(id, R"({"id":")" + id + R"(","players":7})");
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("poll ended"));
    erase<GameEntity>(id);
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("poll ended"));
    // Neither the unreadable game nor the missing one has displaced the copy that ann's client
    // holds.
    EXPECT_THAT(ann->getPlayerArrayFromCurrentGame(), ElementsAre("ann", "bo"));

    server.stop();
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("poll ended", "connection lost"));
}

using OnlinePushes = OnlineWorld;

// A nickname may be longer than a push message may be. Each push still arrives, naming as much of it as fits
// and no part of a character, and the records keep the nickname as it was typed.
TEST_F(OnlinePushes, NameALongNicknameAsFarAsTheMessageHoldsIt)
{
    // Each round adds five bytes, so the loop stops after 1000 rounds at exactly 5000 bytes.
    std::string nickname;
    while (nickname.size() < 5'000)
        nickname += "\u00e4\u20ac";  // two bytes and three, so that a cut by bytes alone splits one
    // Made without `join`, which would use the long nickname as the id too.
    OnlineClient& ann = clients.emplace_back(server.port(), OnlineIdentity{"ann", nickname});
    ann.settle();
    OnlineClient& bo = join("bo");

    ann->addGame(2, {"bo"}, 7, false, false);
    ann.settle();
    const std::string id = ann->currentGame().id;
    // The invitation has to be gathered before it can be accepted.
    bo.gather();
    bo.heard();
    bo->pushInviteGameToActiveList(id);
    EXPECT_THAT(bo.heard(), ElementsAre("launch " + id));
    bo.openMatch(id);
    ann.openMatch(id);
    ann.play(0, 37);
    // Each player polls before moving, since a move from an outdated board is refused.
    for (auto [client, location] : {std::pair{&bo, 40}, {&ann, 41}}) {
        (*client)->updateCurrentGameForTurns();
        client->heard();
        client->play(0, location);
    }
    std::vector<OnlinePlayerRankData> results = firstSeatWins("ann", "bo");
    results[0].nickname = nickname;
    ann->endGame(results);
    ann.settle();

    const Texts pushes = bo.pushes();
    // These are the invitation, the turns after 37 and 41, and the lost game. The push for bo's
    // own move at 40 goes to ann.
    ASSERT_EQ(pushes.size(), 4U) << "each push of the game arrives";
    const std::string invitation = "You're invited to a game with ";
    ASSERT_TRUE(pushes[0].starts_with(invitation));
    const std::string named = pushes[0].substr(invitation.size());
    EXPECT_TRUE(nickname.starts_with(named));
    // Guards against a cut far shorter than needed.
    EXPECT_GT(named.size(), 500U);
    // If the cut fell inside a character, the longest whole prefix of that many bytes would be
    // shorter than the name in the message.
    EXPECT_EQ(utf8::prefixOfBytes(nickname, named.size()), named) << "the cut falls between characters";
    EXPECT_THAT(pushes, UnorderedElementsAre(invitation + named, named + " took a turn. It is now your turn.",
                                             named + " took a turn. It is now your turn.",
                                             "You lost a game against " + named));

    EXPECT_EQ(stored<PlayerEntity>("ann").nickname, nickname);
    EXPECT_EQ(stored<GameEntity>(id).playerNicknames.at(0), nickname);
}

}  // namespace
}  // namespace zorvanek::test

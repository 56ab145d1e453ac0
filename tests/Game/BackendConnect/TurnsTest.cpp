#include "Game/BackendConnect/OnlineWorld.h"

namespace zorvanek::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OnlineTurns : public OnlineWorld {
protected:
    OnlineClient& ann = join("ann");
    OnlineClient& bo = join("bo");
    const std::string id = startGame(ann, bo);
};

TEST_F(OnlineTurns, ReachTheOpponentByPushAndByPoll)
{
    ann->takeTurnForCurrentGame(1, 37, false);
    EXPECT_TRUE(ann->takingTurn());
    EXPECT_THAT(ann->getTurnLocationsForCurrentGame(), ElementsAre(37));
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("turns 0", "names")) << "the player's own move is no news";
    EXPECT_EQ(ann.customMoves, 1);
    EXPECT_THAT(bo.pushes(), ElementsAre("ann took a turn. It is now your turn."));

    bo->updateCurrentGameForTurns();
    EXPECT_THAT(bo.heard(), ElementsAre("turns 1", "names"));
    bo.play(2, 40, /*gameOver=*/true);
    EXPECT_THAT(ann.pushes(), IsEmpty());

    ann->updateCurrentGameNotForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("names", "poll ended"));
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("turns 1", "names"));
    EXPECT_THAT(ann->getSubsetOfTurnLocationsForCurrentGame(1), ElementsAre(40));
    EXPECT_THAT(ann->getSubsetOfTurnCellTypesForCurrentGame(2), ElementsAre(1, 2));
}

TEST_F(OnlineTurns, AreStoredOnceThoughTheAnswerIsLostAndTheOpponentHasReplied)
{
    ann.link.inject({SAVE_GAME, Loss::Answer, 1, [&] {
                         bo->updateCurrentGameForTurns();
                         bo.settle();
                         bo.play(0, 2);
                     }});
    ann.play(0, 1);
    EXPECT_THAT(ann.heard(), IsEmpty());
    EXPECT_THAT(stored<GameEntity>(id).turnLocations, ElementsAre(1, 2));
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("turns 1", "names"));
}

TEST_F(OnlineTurns, AreRefusedOutOfTurnOnAStaleBoardAndInARemovedGame)
{
    bo.play(0, 9);
    EXPECT_THAT(bo.heard(), ElementsAre("connection lost"));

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
    EXPECT_THAT(stored<GameEntity>(id).turnLocations, ElementsAre(1, 2));
    EXPECT_THAT(ann->getTurnLocationsForCurrentGame(), ElementsAre(1, 2));
}

TEST_F(OnlineTurns, AFailedLastMoveIsReportedAndBooksNothing)
{
    ann.link.inject({SAVE_GAME, Loss::Request, 2});
    ann->endGame(firstSeatWins("ann", "bo"));
    ann.play(0, 1, true);
    EXPECT_THAT(ann.heard(), ElementsAre("connection lost"));
    EXPECT_THAT(ann->getTurnLocationsForCurrentGame(), IsEmpty());
    ann.waitAWhile();
    EXPECT_FALSE(ann->takingTurn() || ann->bookingPending());
    EXPECT_TRUE(stored<GameEntity>(id).isOpen());

    ann.openMatch(id);
    ann->endGame(firstSeatWins("ann", "bo"));
    ann.play(0, 2, true);
    EXPECT_THAT(stored<GameEntity>(id).turnLocations, ElementsAre(2));
    EXPECT_EQ(stored<PlayerEntity>("ann").customWins, 1);
}

TEST_F(OnlineTurns, ASurrenderThatCrossesAMoveIsAnnouncedOnce)
{
    ann.link.inject({.request = LOAD_GAME, .meanwhile = [&] {
                         bo->surrenderCurrentGame();
                         bo.settle();
                     }});
    ann.play(0, 1);
    EXPECT_THAT(ann.heard(), ElementsAre("surrender 1"));
    EXPECT_EQ(ann->whoSurrenderedGame(), "bo");
    EXPECT_THAT(stored<GameEntity>(id).turnLocations, IsEmpty());
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("turns 0", "names"));
}

TEST_F(OnlineTurns, ASurrenderErasesNoMoveAndOutlastsAPollThatItOvertook)
{
    ann.play(0, 1);
    bo.link.inject({.request = LOAD_GAME, .meanwhile = [&] {
                        bo->surrenderCurrentGame();
                        EXPECT_EQ(bo->whoSurrenderedGameIndex(), 1);
                    }});
    bo.link.inject({SAVE_GAME, Loss::Request, 2});
    bo->updateCurrentGameNotForTurns();
    bo.heard();
    EXPECT_EQ(bo->whoSurrenderedGameIndex(), 1);

    bo->updateCurrentGameNotForTurns();
    EXPECT_THAT(bo.heard(), ElementsAre("names", "poll ended"));
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("turns 0", "names", "surrender 1"));
    EXPECT_THAT(ann->getTurnLocationsForCurrentGame(), ElementsAre(1));
}

TEST_F(OnlineTurns, EveryPollEndsUnlessItsMatchHasGone)
{
    ann->updateCurrentGameForTurns();
    ann.openMatch(id);
    EXPECT_THAT(ann.heard(), IsEmpty());

    plant<GameEntity>(id, R"({"id":")" + id + R"(","players":7})");
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("poll ended"));
    erase<GameEntity>(id);
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("poll ended"));
    EXPECT_THAT(ann->getPlayerArrayFromCurrentGame(), ElementsAre("ann", "bo"));

    server.stop();
    ann->updateCurrentGameForTurns();
    EXPECT_THAT(ann.heard(), ElementsAre("poll ended", "connection lost"));
}

}  // namespace
}  // namespace zorvanek::test

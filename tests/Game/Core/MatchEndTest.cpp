/*
 * Plays matches to their end by full board, domination, round limit, forfeit and quitting, and
 * checks the verdict, the reported events and that nothing goes on afterwards. Most tests start a
 * tiny board on which one or two moves decide everything, then let frames pass so that a forgotten
 * clock, undo or computer move would show in the turn list. Limits are written to the save before
 * the match starts, and campaign levels hand their outcome back through an exit callback.
 */
#include "Game/Core/LocalMatchTest.h"
#include "Game/Core/MatchLimits.h"
#include "drive/Commands.h"

#include <nlohmann/json.hpp>

namespace zorvanek::test {
namespace {

using enum CellType;
using testing::Contains;

class MatchEnd : public LocalMatchTest {
protected:
    /// A campaign level, owned by the test as the campaign screen would own it.
    void startLevel(const Picture& picture)
    {
        MatchConfig config = configOf(layoutOf(picture), {{Team::Green}, {Team::Red, true}});
        config.campaign = CampaignMatch{"Outmanned_02", "Outmanned", Difficulty::Hard};
        // The callback stores the exit before it disposes the level. It uses _level, so it may run
        // only after add() has returned and the reference is set.
        _level = game().game().stage().root().add<GameManager>(config, [this](MatchExit exit) {
            _exit = exit;
            _level.dispose();
        });
        game().runUntil([&] { return _level->started(); }, "the title");
    }

    Ref<GameManager> _level;
    std::optional<MatchExit> _exit;
};

TEST_F(MatchEnd, AnIllegalTapGetsOneTipAndCostsNothing)
{
    launch();
    start({"A........3"});
    play(A, at(0, 0));
    // The wall refuses an A cell too, but this second refusal must not bring up a sentence of its
    // own.
    play(A, at(9, 0));
    game().wait("A-Cells may only be played on an empty space or your own-A Cells");
    EXPECT_FALSE(game().shows("A-Cells may not be played on Wall Cells"));
    EXPECT_TRUE(match().turnList().empty());

    play(A, at(8, 0));
    EXPECT_EQ(match().turnList().size(), 1U);
}

TEST_F(MatchEnd, AFullBoardRaisesTheVictoryAndStopsClockUndoAndComputer)
{
    launch({.resolution = PHONE}).save().set("TurnLength", std::int64_t{10});
    GameManager& manager = start(configOf(layoutOf({"A.."}), {{Team::Green}, {Team::Red, true}}));
    // B takes the middle square and its spread fills the last one, so a single move ends the
    // match.
    play(B, at(1, 0));
    game().wait("GreenVictory_Slice");
    EXPECT_FALSE(game().shows("Zoom"));

    manager.undo();
    // Fifteen seconds outlast the ten-second turn, so a running clock would have added a skipped
    // turn, and a computer still playing a move.
    game().frames(15 * FRAMES_PER_SECOND);
    EXPECT_EQ(match().turnList().size(), 1U);
}

TEST_F(MatchEnd, ABoardThatIsAlreadyDecidedEndsUnderTheTitle)
{
    launch();
    // No move is played here: starting the match must bring up the verdict, although one square is
    // still open.
    start({"WW.a"});
    EXPECT_TRUE(game().shows("DOMINATION VICTORY"));
    EXPECT_TRUE(game().shows("RedVictory_Slice"));
}

TEST_F(MatchEnd, ADamagedLimitReadsAsTheNearestThatTheSetupOffers)
{
    launch().save().set("GameLength", std::int64_t{0});
    game().save().set("TurnLength", std::int64_t{-5});
    start({"....."});
    EXPECT_EQ(match().position().roundsLeft, GAME_LENGTH.minimum);
    // Reaching five seconds with no turn recorded shows that -5 was raised and not taken as time
    // already run out.
    game().wait("0:05");
    EXPECT_TRUE(match().turnList().empty()) << "a turn lasts ten seconds";
}

TEST_F(MatchEnd, TheRoundLimitEndsAMatchOfComputersWithRemindersOnTheWay)
{
    launch().save().set("GameLength", std::int64_t{10});
    game().save().set("AnimationsOn", false);
    MapLayout layout(MapSize::Large);
    // Locations run down one column after another, so rows() + row lies in column 1. The first and
    // last rows are left out.
    for (int row = 1; row < layout.rows() - 1; ++row)
        layout.set(layout.rows() + row, MapCode::CapturePoint);
    start(configOf(layout, {{Team::Blue, true}}));
    EXPECT_FALSE(game().shows("Zorvanek_BTN_Undo"));

    game().wait("Rounds until Control Zones Claimed");
    EXPECT_EQ(match().position().roundCounter, 7);
    game().wait("VICTORY");
    // With a single seat each round is one turn, so ten rounds give ten turns.
    EXPECT_EQ(match().turnList().size(), 10U);
}

TEST_F(MatchEnd, AForfeitDuringTheComputersMoveCountsThatMoveAndNoOther)
{
    launch();
    start(configOf(MapLayout(), {{Team::Green, true}, {Team::Red, true}}));
    // The question is opened before the computer moves, so that Yes can be tapped while the move
    // is still under way.
    game().tap("Zorvanek_BTN_X");
    game().runUntil([&] { return view().moveUnderway(); }, "the computer");
    game().tap("Yes");
    game().frames(5 * FRAMES_PER_SECOND);

    EXPECT_TRUE(game().shows("GreenVictory_Slice"));
    EXPECT_EQ(match().turnList().size(), 1U);
    EXPECT_EQ(pictureOf(shownBoard()), pictureOf(match().board()));
}

TEST_F(MatchEnd, AWindowUnderWhichTheMatchEndsCloses)
{
    launch();
    start(configOf(layoutOf({".."}), {{Team::Green}, {Team::Red, true}}));
    // Leaves one square, which the computer fills while the options are open.
    play(A, at(0, 0));
    game().tap("Zorvanek_BTN_Options");
    game().wait("Show Undo");

    game().tap("View Stats");
    game().wait("Leave Game");
    EXPECT_FALSE(game().shows("Show Undo"));
}

TEST_F(MatchEnd, TheDriverWaitsForATipThatCoversTheButton)
{
    launch({.resolution = PHONE});
    start({"..........", "3."});
    // Refused, because 3 is a wall. The next play has to wait until the tip is gone, and a count
    // of 1 then means that only B was played.
    play(A, at(0, 1));
    play(B, at(9, 0));
    EXPECT_EQ(match().turnList().size(), 1U);
}

TEST_F(MatchEnd, LeavingInMidChainReturnsToTheMenuAndLeavesNothingBehind)
{
    launchToMenu({.services = true});
    game().save().set("TurnLength", std::int64_t{20});
    for (int round = 0; round < 2; ++round) {
        GameManager& manager = start({".AAAAA", "......"});
        game().tap("Green_Stage03");
        tapCell(at(0, 0));
        // Ten frames leave the chain unfinished. The ten seconds after Quit() give a leftover step
        // time to act on cells that should no longer exist.
        game().frames(10);
        manager.Quit();
        game().frames(10 * FRAMES_PER_SECOND);
        EXPECT_TRUE(game().shows("Single Player"));
        EXPECT_EQ(game().find<Cell>(), nullptr);
    }
    const std::string parameters =
        " Local Multiplayer Game CaptureZone=false Erosion=false Infection=false "
        "Lightning=false MapName=Petri Dish MapSize=0 NumberOfPlayers=2 Timer=true";
    EXPECT_THAT(game().services().calls, Contains("analytics.startTimedEvent" + parameters).Times(2));
    EXPECT_THAT(game().services().calls, Contains("analytics.endTimedEvent" + parameters).Times(2));
}

TEST_F(MatchEnd, ALevelIsWonByATie)
{
    launchToMenu({.services = true});
    startLevel({"A."});
    // One cell each is a tie, which the level reports as a win.
    play(A, at(1, 0));
    game().tap("Next Level");
    game().runUntil([&] { return _exit.has_value(); }, "the exit");

    EXPECT_TRUE(_exit->success);
    EXPECT_FALSE(_exit->retry);
    EXPECT_THAT(game().services().calls,
                testing::IsSupersetOf({"analytics.startTimedEvent Outmanned_02 difficulty=3",
                                       "analytics.endTimedEvent Outmanned Outcome=Win difficulty=3",
                                       "analytics.logEvent Outmanned - Hard Outcome=Win"}));
}

TEST_F(MatchEnd, ALevelIsLostByOneCellAndCanBeRetried)
{
    launchToMenu();
    startLevel({"AA."});
    play(A, at(2, 0));
    game().wait("Defeat");
    game().tap("Retry");

    // value() throws when no exit has arrived, so the next line cannot read an empty optional.
    EXPECT_FALSE(_exit.value().success);
    EXPECT_TRUE(_exit->retry);
}

TEST_F(MatchEnd, TheDriverPlaysAMatchOnADamagedLayout)
{
    launch({.resolution = PHONE});
    const auto run = [&](const std::string& line) {
        return nlohmann::json::parse(drive::runCommand(game(), line));
    };
    EXPECT_EQ(run("board")["ok"], false);
    EXPECT_EQ(run(R"(match {"colors":[4],"size":0,"layout":""})")["ok"], false);
    ASSERT_EQ(
        run(R"(match {"colors":[3,1],"computer":[false],"size":0,"layout":"4,x,99,","modes":[]})")["ok"],
        true);
    EXPECT_EQ(run("play 1 224")["ok"], false);
    ASSERT_EQ(run("play 1 223")["ok"], true);

    const nlohmann::json board = run("board");
    EXPECT_EQ(board["states"][223], 2);
    EXPECT_EQ(board["owners"][222], 3);
    EXPECT_EQ(board["owners"][0], -1);
    EXPECT_EQ(board["seat"], 1);
    // Seat 0 has spent its B cell, the second entry; seat 1 has used nothing yet.
    EXPECT_EQ(board["stocks"].dump(), "[[1,0,1,1],[1,1,1,1]]");
    EXPECT_EQ(board["charges"].dump(), "[[0,1,1,0],[0,1,1,0]]");
    // Three cells out of 223 squares, about 1.35 per cent.
    EXPECT_EQ(board["shares"][0], 100.0 * 3 / 223);
    EXPECT_EQ(board["over"], false);
}

}  // namespace
}  // namespace zorvanek::test

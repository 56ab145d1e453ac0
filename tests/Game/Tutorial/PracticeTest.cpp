/*
 * Plays the whole tutorial once per screen size, checking the board after the moves that matter.
 * The helpers pace the taps: sitThrough() lets a title pass, play() taps a cell and waits for the
 * move to end, and pickNewestType() chooses the next cell to place. Their order follows the
 * lessons, so a step left out would leave the later ones waiting for a text that does not come.
 */
#include "Game/Core/Hud/LevelTitle.h"
#include "Game/GameTest.h"
#include "Game/Main.h"
#include "Game/Tutorial/PracticeBoard.h"
#include "Game/Tutorial/TutorialCellSelector.h"
#include "Game/Tutorial/TutorialManager.h"

namespace zorvanek::test {
namespace {

constexpr int CENTER = PracticeBoard::CENTER;
constexpr int CORNER = PracticeBoard::SIDE + 1;

class PracticeTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    PracticeBoard& board() { return *game().find<PracticeBoard>(); }
    // State and team must both match. The default counts the player's own cells, so empty squares
    // need Team::None.
    auto count(CellState state, Team team = Team::Green)
    {
        return std::ranges::count(board().board(), Square{state, team});
    }

    void tapCell(int location) { game().tap(board().cell(location).localToStage({})); }
    // A refused tap starts no move, so there is nothing to wait for.
    void play(int location)
    {
        tapCell(location);
        game().runUntil([&] { return !board().moveUnderway(); }, "the move to end");
    }
    void pickNewestType()
    {
        game().frames(20);
        game().tap(game().find<TutorialCellSelector>()->position());
    }
    void sitThrough(const char* title)
    {
        game().wait(title);
        game().runUntil([&] { return !game().find<LevelTitle>(); }, "the title to go");
    }
};

TEST_P(PracticeTest, PlaysThroughBothLessonsAndReturnsToTheMenu)
{
    launchToMenu({.resolution = GetParam()}).game().main().openTutorial();
    sitThrough("Spread");
    // Beside the centre, where the first lesson accepts no cell.
    play(CENTER + 1);
    EXPECT_EQ(count(CellState::A), 0);
    play(CENTER);
    game().wait("Match to Evolve");
    pickNewestType();
    play(CENTER);
    play(CENTER);  // an A-Cell cannot go on the B-Cell
    EXPECT_EQ(count(CellState::A), 4);
    pickNewestType();
    play(CENTER);

    sitThrough("Try");
    EXPECT_FALSE(game().shows("Next"));
    play(CORNER);
    game().frames(20);
    // Tapped without waiting, so that Reset arrives while the move is still underway.
    tapCell(CENTER);
    game().tap("Reset");
    EXPECT_EQ(count(CellState::B), 2) << "Reset waits for the move";
    game().frames(60);
    game().tap("Reset");
    // The whole board is empty again, and Next is still on offer.
    EXPECT_EQ(count(CellState::Empty, Team::None), 49);
    game().tap("Next");

    sitThrough("Conquer");
    game().wait("Override to Conquer");
    play(CENTER);
    play(CENTER);  // during the pause
    EXPECT_EQ(count(CellState::B), 1);
    game().wait("Tap");
    EXPECT_FALSE(game().shows("Tap to select"));
    play(CENTER);  // a B-Cell cannot take a B-Cell
    EXPECT_EQ(count(CellState::A, Team::Red), 4);
    pickNewestType();
    play(CENTER);
    EXPECT_EQ(count(CellState::B), 4);
    EXPECT_EQ(count(CellState::A), 8);

    sitThrough("Try");
    play(CENTER);
    EXPECT_EQ(count(CellState::A), 0) << "the B-Cells that a C-Cell leaves do not spread here";
    game().tap("Next");
    // This button is on the menu, so the tap shows that the tutorial has led back there.
    game().tap("Multiplayer");
    EXPECT_FALSE(game().find<TutorialManager>());
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, PracticeTest, testing::Values("800x480", "1280x720"));

}  // namespace
}  // namespace zorvanek::test

/*
 * Paints in the map editor with touches and compares the layout's codes, by column and row, with
 * what the strokes should leave. The first square of a stroke decides what the whole stroke does:
 * paint, erase or nothing. The remaining tests cover the questions asked before a painted board is
 * dropped, and how zooming changes what a touch does.
 */
#include "Game/Editor/EditorTest.h"
#include "Game/Utils/ZoomSequence.h"

namespace zorvanek::test {
namespace {

using testing::IsEmpty;

struct Painting : EditorTest {
    // The exchange hands out Began once and Moved from then on. The finger lifts over the last
    // square, so a list of one square is a tap.
    void stroke(std::initializer_list<std::pair<int, int>> squares)
    {
        TouchPhase phase = TouchPhase::Began;
        Point at;
        for (const auto& [column, row] : squares) {
            at = square(column, row).center();
            game().touch(0, std::exchange(phase, TouchPhase::Moved), at);
        }
        game().touch(0, TouchPhase::Ended, at);
    }
};

TEST_F(Painting, StrokesLandExactlyUnderThePointerAtEverySize)
{
    for (const char* resolution : {PHONE, HD}) {
        openEditor({.resolution = resolution});
        for (const MapSize size : MAP_SIZES) {
            game().tap(sizeName(size));
            // Small is the size the editor opens with, so nothing is asked; the later sizes find
            // the squares painted in the round before.
            if (size != MapSize::Small)
                answer("Yes");
            ASSERT_EQ(layout(), MapLayout(size));

            const int right = layout().columns() - 2;
            const int bottom = layout().rows() - 2;
            const Rect last = square(right, bottom);
            // A tenth of a unit inside or outside an edge decides between two squares.
            const Point hair{0.1, 0.1};
            game().touch(0, TouchPhase::Began, square(1, 1).origin() + hair);
            for (const Point point :
                 {last.origin() + last.size() - hair, last.origin() - hair, square(5, bottom + 1).center(),
                  Point(square(5, 0).x, 5000), Point(square(5, 0).x, -50), Point(-1e12, 200)})
                game().touch(0, TouchPhase::Moved, point);
            game().touch(0, TouchPhase::Ended, {});
            EXPECT_EQ(painted(), (Painted{{{1, 1}, 1}, {{right - 1, bottom - 1}, 1}, {{right, bottom}, 1}}));
        }
    }
}

TEST_F(Painting, EveryPaletteEntryPaintsItsCodeAndShowsItsPicture)
{
    openEditor();
    std::map<std::string, int> entries{{"Grey_Stage01", 1},
                                       {"Grey_Stage02", 2},
                                       {"Grey_Stage04", 3},
                                       {"Capture_Zone", 21},
                                       {"Erosion_Zone", 22}};
    // The colours follow one another in fours: Green has 5 to 8, Red 9 to 12, Blue 13 to 16 and
    // Yellow 17 to 20.
    int code = 5;
    for (const std::string color : {"Green", "Red", "Blue", "Yellow"})
        for (int stage = 1; stage <= 4; ++stage)
            entries[color + "_Stage0" + std::to_string(stage)] = code++;

    for (const auto& [picture, expected] : entries) {
        game().tap(picture);
        // The same square each time: a different code replaces the one before it.
        tapSquare(3, 4);
        EXPECT_EQ(painted(), (Painted{{{3, 4}, expected}})) << picture;
        // Once in the palette and once on the board.
        EXPECT_EQ(std::ranges::count(drive::sightings(), picture, &drive::Sighting::name), 2) << picture;
    }
}

TEST_F(Painting, AStrokeFromTheSelectedCodeErasesOnlyThatCode)
{
    openEditor();
    // A stroke that begins on the border paints nothing, even on the inner square it reaches.
    stroke({{0, 1}, {1, 1}});
    EXPECT_THAT(painted(), IsEmpty());

    // Coming back over (1, 1) does not erase it, as the stroke began on an empty square and paints
    // to its end.
    stroke({{1, 1}, {2, 1}, {1, 1}, {3, 1}});
    game().tap("Red_Stage02");
    stroke({{3, 1}, {4, 1}, {5, 1}});
    EXPECT_EQ(painted(), (Painted{{{1, 1}, 1}, {{2, 1}, 1}, {{3, 1}, 10}, {{4, 1}, 10}, {{5, 1}, 10}}));

    // This one begins on a 10 while 10 is selected, so it erases: (4, 1) and (3, 1) go, the 1 at
    // (2, 1) stays, and neither the empty square nor the return to (4, 1) is painted.
    stroke({{4, 1}, {3, 1}, {2, 1}, {2, 2}, {4, 1}});
    stroke({{9, 9}, {4, 1}});
    EXPECT_EQ(painted(), (Painted{{{1, 1}, 1}, {{2, 1}, 1}, {{4, 1}, 10}, {{5, 1}, 10}, {{9, 9}, 10}}));
}

TEST_F(Painting, AChangedBoardIsDiscardedOnlyAfterYes)
{
    openEditor();
    tapSquare(1, 1);
    game().tap("Large");
    const Point yes = centerOf("Yes");
    game().tap("No");
    // The dialog is still closing after No, and a tap where Yes was must not count.
    game().tap(yes);
    game().waitUntilGone("Change Map Size");
    EXPECT_EQ(layout().size(), MapSize::Small);
    EXPECT_EQ(painted().size(), 1);

    game().tap("Reset");
    answer("Yes");
    EXPECT_EQ(layout(), MapLayout(MapSize::Small));
    // The board is empty again after the reset, so the size changes without a question.
    game().tap("Medium");
    EXPECT_EQ(layout(), MapLayout(MapSize::Medium));
}

TEST_F(Painting, WhileZoomedADragPansAndATapChangesOneSquare)
{
    openEditor({.resolution = PHONE});
    const Rect home = square(8, 7);
    game().tap("Zoom");
    EXPECT_DOUBLE_EQ(square(8, 7).width, 2 * home.width);
    // This tap straight after the zoom leaves no mark: the board is expected to be empty below.
    tapSquare(8, 7);
    game().frames(15);

    const Point before = square(8, 7).center();
    game().drag(before, before + Point(-60, 40));
    EXPECT_NEAR((square(8, 7).center() - before - Point(-60, 40)).length(), 0, 1e-6);
    EXPECT_THAT(painted(), IsEmpty());

    game().frames(15);
    // Column 8 is painted, and column 9 is painted and then erased by its second tap.
    for (const int column : {8, 9, 9})
        tapSquare(column, 7);
    EXPECT_EQ(painted(), (Painted{{{8, 7}, 1}}));

    game().tap("Reset");
    answer("Yes");
    // Resetting also puts the board back to its size and place before the zoom.
    EXPECT_EQ(square(8, 7), home);
}

TEST_F(Painting, TheZoomIconSaysWhatTheBoardDoes)
{
    openEditor({.resolution = PHONE});
    expectZoomIconFollowsTheBoard(game(), square(8, 7).center());
}

TEST_F(Painting, AStrokeThatEndsJustAfterAZoomIsOver)
{
    openEditor({.resolution = PHONE});
    game().tap("Zoom");
    game().frames(15);
    game().tap("Zoom");
    stroke({{1, 1}});
    stroke({{1, 1}});
    // The two single taps before leave nothing behind, and this stroke must work from its first
    // square on.
    stroke({{2, 2}, {3, 3}});
    EXPECT_EQ(painted(), (Painted{{{2, 2}, 1}, {{3, 3}, 1}}));
}

TEST_F(Painting, BackLeavesWithoutAsking)
{
    openEditor();
    tapSquare(1, 1);
    game().tap("Zorvanek_BTN_Back");
    game().waitUntilGone("New Map");
    EXPECT_EQ(game().find<MapEditor>(), nullptr);
    // The editor is opened again in the same run, so the square painted before was dropped on
    // leaving.
    game().tap("Editor");
    EXPECT_THAT(painted(), IsEmpty());
}

}  // namespace
}  // namespace zorvanek::test

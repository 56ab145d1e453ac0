/*
 * Drives a ScrollContainer through a Stage with touches, wheel turns and single frames, then
 * checks its offset, the rows tapped and the number of finished scrolls. Row n covers 100n to 100n
 * + 90 of the content, so a tap at y reaches the row at y plus the offset. Movement after a touch
 * or a wheel turn takes frames, so tests step the stage before they look at where the list came to
 * rest.
 */
#include "Engine/Controls/ScrollContainer.h"

#include "Engine/Scene/Stage.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zorvanek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Ten rows of 90 and a gap of 10, seen through a window 300 high.
struct ScrollContainerTest : testing::Test {
    ScrollContainerTest()
    {
        for (int row = 0; row < 10; ++row) {
            // The tap is delivered even while the list slides; the handler itself has to leave it
            // out.
            list.onTap(list.addItem<Box>(Point(100, 90)), [this, row] {
                if (!list.sliding())
                    tapped.push_back(row);
            });
        }
        list.scrollComplete.connect(list, [this] { ++completions; });
    }

    void touch(TouchPhase phase, double y) { stage.touch(0, phase, {100, y}); }

    void tap(double y)
    {
        touch(TouchPhase::Began, y);
        touch(TouchPhase::Ended, y);
    }

    void frames(int count)
    {
        while (count-- > 0)
            stage.step();
    }

    // Moves in five steps with a frame after each. Holding the finger still before lifting it
    // takes the momentum away, while 0 frames held makes a fling.
    void drag(double from, double to, int framesHeld)
    {
        touch(TouchPhase::Began, from);
        for (int step = 1; step <= 5; ++step) {
            touch(TouchPhase::Moved, std::lerp(from, to, step / 5.0));
            frames(1);
        }
        frames(framesHeld);
        touch(TouchPhase::Ended, to);
    }

    Stage stage{{800, 480}, BLACK};
    ScrollContainer& list =
        stage.root().add<ScrollContainer>(Point(200, 300), ListLayout{.gap = 10, .after = 10});
    std::vector<int> tapped;
    int completions = 0;
};

TEST_F(ScrollContainerTest, PlacesItemsByTheirBounds)
{
    auto& row = stage.root().add<ScrollContainer>(
        Point(100, 100), ListLayout{.axis = Axis::Horizontal, .gap = 5, .before = 20, .after = 7});
    Node& gone = row.addItem<Box>(Point(500, 10));
    Node& first = row.addItem<Box>(Point(100, 80));
    Node& second = row.addItem<Box>(Point(60, 100));
    gone.dispose();
    first.centerAt();
    first.setScale(0.5);
    row.arrange();

    // The disposed item takes no room. The first is 50 by 40 after scaling, starts at 20 and is
    // centred across: (100 - 40) / 2 = 30. The second starts at 20 + 50 + 5 = 75, and the content
    // ends at 75 + 60 + 7 = 142, which is 42 more than the window.
    EXPECT_EQ(first.bounds(), Rect(20, 30, 50, 40));
    EXPECT_EQ(second.bounds(), Rect(75, 0, 60, 100));
    EXPECT_EQ(row.maxOffset(), 42);
    EXPECT_EQ(row.size(), Point(100, 100));
}

TEST_F(ScrollContainerTest, AShakyTapIsATapAndClippedRowsTakeNone)
{
    drag(150, 144, 0);
    // Row 3 would lie here, but the window ends at 300.
    tap(350);
    frames(30);
    EXPECT_THAT(tapped, ElementsAre(1));
    EXPECT_EQ(list.offset(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(ScrollContainerTest, ADragIsNoTapAndTheListStaysWhereItWasHeld)
{
    drag(250, 49.6, 10);
    frames(2);
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_EQ(completions, 1);
    // The finger moved by 200.4, yet the content is placed on a whole pixel.
    EXPECT_EQ(list.content().y(), -200);

    tap(50);
    EXPECT_THAT(tapped, ElementsAre(2));
}

TEST_F(ScrollContainerTest, AnEndFarFromTheStartIsADragEvenWithoutMoves)
{
    touch(TouchPhase::Began, 250);
    touch(TouchPhase::Ended, 50);
    frames(90);
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_EQ(completions, 1);
}

TEST_F(ScrollContainerTest, AFlingCoastsAndCatchingItIsNoTap)
{
    drag(250, 150, 0);
    frames(5);
    const double caughtAt = list.offset();
    EXPECT_GT(caughtAt, 150);

    // The touch stops the list and is spent on that, so the row under it is not tapped. Fling and
    // catch together count as one completed scroll.
    tap(50);
    frames(30);
    EXPECT_EQ(list.offset(), caughtAt);
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_EQ(completions, 1);
}

TEST_F(ScrollContainerTest, StretchesPastEitherEndAndSpringsBack)
{
    drag(50, 250, 0);
    EXPECT_LT(list.offset(), 0);
    frames(40);
    EXPECT_EQ(list.offset(), 0);

    drag(250, -400, 0);
    frames(40);
    // The content is 10 * 90 + 9 * 10 + 10 = 1000 high, and 300 of it are in view.
    EXPECT_EQ(list.offset(), 700);
    EXPECT_EQ(completions, 2);
}

TEST_F(ScrollContainerTest, FollowsTheWheelAndAClickMayFollowAtOnce)
{
    stage.wheel({100, 100}, {0, 1});
    stage.wheel({100, 100}, {0, 2});
    frames(30);
    // Turns that come before the list has moved add up: 3 notches of 60 each.
    EXPECT_EQ(list.offset(), 180);
    EXPECT_EQ(completions, 1);

    // Far more than the way back to the top, so the list has to stop at 0, where the tap finds row
    // 0.
    stage.wheel({100, 100}, {0, -50});
    frames(8);
    tap(50);
    EXPECT_THAT(tapped, ElementsAre(0));
}

}  // namespace
}  // namespace zorvanek

/*
 * Builds small trees of nodes on a Stage and checks their bounds, hit testing, touches, listeners,
 * delays and tweens. Handlers made by note() write to a shared log, so the tests can compare both
 * what ran and in which order. Time passes only through frames(), while touches are handled at
 * once. Several tests change or dispose nodes from within a handler, which the scene has to
 * withstand.
 */
#include "Engine/Display/Image.h"
#include "Engine/Display/Quad.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Scene/Stage.h"

#include <gmock/gmock.h>

#include <numbers>

namespace zorvanek {
namespace {

using testing::ElementsAre;

class SceneTest : public testing::Test {
protected:
    void frames(int count)
    {
        while (count-- > 0)
            stage.step();
    }

    void tap(Point at)
    {
        stage.touch(0, TouchPhase::Began, at);
        stage.touch(0, TouchPhase::Ended, at);
    }

    // Logs nothing until the action runs. It keeps the pointer rather than a copy of the text, so
    // pass literals.
    Action note(const char* what)
    {
        return [this, what] { log.emplace_back(what); };
    }

    Stage stage{{200, 100}, BLACK};
    Node& root = stage.root();
    std::vector<std::string> log;
};

TEST_F(SceneTest, BoundsFollowPivotScaleAndTurnAndIncludeHiddenChildren)
{
    auto& group = root.add();
    group.setPosition({50, 40});
    // Without children, the bounds are an empty rectangle at the node's position.
    EXPECT_EQ(group.bounds(), Rect(50, 40, 0, 0));

    group.add<Quad>(Point(20, 10)).setVisible(false);
    group.setPivot({20, 0});
    group.setScale(2);
    // The pivot lies at the position, so the left edge is 50 - 20 * 2 = 10, and the 20 by 10 child
    // doubles to 40 by 20.
    EXPECT_EQ(group.bounds(), Rect(10, 40, 40, 20));

    group.setRotation(std::numbers::pi / 2);  // clockwise: what pointed left now points up
    // The 40 that reached left of the pivot now reach up from y = 40 to 0, and the 20 that hung
    // below it reach left from x = 50 to 30.
    EXPECT_NEAR(group.bounds().x, 30, 1e-9);
    EXPECT_NEAR(group.bounds().y, 0, 1e-9);
    EXPECT_NEAR(group.height(), 40, 1e-9);
}

TEST_F(SceneTest, WidthRescalesAndRecoversFromZeroButABoxResizes)
{
    // 40 by 20 pixels at 2 pixels a unit make 20 by 10.
    auto& image = root.add<Image>(Texture(Bitmap(40, 20), 2));
    EXPECT_EQ(image.size(), Point(20, 10));
    image.setWidth(0);
    image.setWidth(50);
    // Computed from the unscaled width, 50 / 20. Scaling the current width would divide by the 0
    // set before.
    EXPECT_EQ(image.scaleX(), 2.5);

    auto& box = root.add<Box>(Point(10, 10));
    box.setWidth(50);
    EXPECT_EQ(box.scaleX(), 1);
    EXPECT_EQ(box.width(), 50);
}

TEST_F(SceneTest, AScreenMayCloseItselfFromItsOwnHandler)
{
    const std::size_t nodesBefore = Node::liveCount();
    auto& screen = root.add();
    auto& button = screen.add<Quad>(Point(10, 10));
    const Ref<Node> remembered = button;
    // The handler goes on using the screen after disposing it, so the object must outlast the
    // handler. What it adds then must never run.
    screen.onTap(button, [&] {
        screen.dispose();
        screen.after(0s, note("made after the end"));
        screen.add().onFrame(note("child made after the end"));
    });
    root.onTap(button, note("another owner's listener"));
    root.onTap(root, note("bubbled"));
    button.after(0s, note("delayed"));
    button.tween(0s, {.x = 5}, note("tween"));

    tap({5, 5});
    EXPECT_FALSE(remembered);
    EXPECT_TRUE(root.children().empty());
    // Gives the delayed call, the tween and the late additions their chance to run. Only the
    // root's own listener may have logged, and by the end no node may be left over.
    frames(2);
    EXPECT_THAT(log, ElementsAre("bubbled"));
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST_F(SceneTest, TheTopmostRectangleIsHitUnlessHiddenUntouchableOrClippedAway)
{
    auto& below = root.add<Quad>(Point(100, 100));
    auto& window = root.add();
    auto& above = window.add<Quad>(Point(100, 100));
    // Full transparency does not take a node out of hit testing, unlike setVisible(false).
    above.setAlpha(0);
    EXPECT_EQ(root.hitTest({60, 60}), &above);

    window.setClipRect(Rect(0, 0, 50, 50));
    EXPECT_EQ(root.hitTest({60, 60}), &below);
    EXPECT_EQ(root.hitTest({10, 10}), &above);
    // Adding a child that is already there moves it to the top.
    root.addChild(below);
    EXPECT_EQ(root.hitTest({10, 10}), &below);
    below.setVisible(false);
    window.setTouchable(false);
    EXPECT_EQ(root.hitTest({10, 10}), nullptr);
}

TEST_F(SceneTest, ATouchStaysWithWhereItBeganEvenIfItsPictureIsReplaced)
{
    auto& board = root.add();
    auto& picture = board.add<Quad>(Point(50, 50));
    std::vector<Point> movements;
    std::vector<std::size_t> fingerCounts;
    board.onTouch(board, [&](const Touch& touch) {
        movements.push_back(touch.movement());
        fingerCounts.push_back(touch.fingers.size());
    });

    stage.touch(0, TouchPhase::Moved, {5, 5});  // hovering
    stage.touch(0, TouchPhase::Began, {10, 10});
    stage.touch(1, TouchPhase::Began, {20, 20});
    stage.touch(2, TouchPhase::Began, {150, 20});  // beside the board
    picture.dispose();
    frames(1);
    stage.touch(1, TouchPhase::Ended, {20, 20});
    stage.touch(0, TouchPhase::Moved, {110, 10});
    stage.touch(0, TouchPhase::Ended, {190, 10});  // a move, and then the end

    // Both beginnings report no movement; finger 2 is not listed, having begun beside the board.
    // The end of finger 1 still counts two fingers. Finger 0 then moves by 100, and its end at 190
    // is split into a move of 80 and an end without movement.
    EXPECT_THAT(movements, ElementsAre(Point(), Point(), Point(), Point(100, 0), Point(80, 0), Point()));
    EXPECT_THAT(fingerCounts, ElementsAre(1, 2, 2, 1, 1, 1));
}

TEST_F(SceneTest, ListenersRunInOrderAndMayChangeTheListMeanwhile)
{
    auto& button = root.add<Quad>(Point(10, 10));
    // Declared ahead, because the first listener captures it before the second one exists.
    Handle second;
    button.onTap(button, [&] {
        log.emplace_back("first");
        second.cancel();
        // A listener added during a tap waits for the next one.
        button.onTap(button, note("late"));
    });
    second = button.onTap(button, note("second"));
    button.onTap(button, note("third"));
    tap({1, 1});
    EXPECT_THAT(log, ElementsAre("first", "third"));
}

TEST_F(SceneTest, DelaysAndTweensEndOnTheirExactFrameAndValue)
{
    auto& node = root.add();
    node.setAlpha(0);
    node.tween(1s, {.x = 0.3, .alpha = 1, .ease = Ease::Out}, note("tween"));
    node.after(0.15s, [&] { node.after(0s, note("chained")); });
    Actor group;
    group.after(0.1s, note("called off"));
    // Drops the calls that are pending, yet the actor can take new ones.
    group.cancelCallbacks();
    group.after(0.1s, note("renewed"));

    // The steps of 5, 24 and 1 make 30 frames, the length of the one-second tween, which must not
    // end on the 29th.
    frames(5);
    EXPECT_THAT(log, ElementsAre("renewed"));
    frames(24);
    EXPECT_THAT(log, ElementsAre("renewed", "chained"));
    frames(1);
    EXPECT_EQ(log.back(), "tween");
    EXPECT_EQ(node.alpha(), 1);
    // Compared exactly, so the last frame has to set the target itself and not a sum of small
    // steps.
    EXPECT_EQ(node.x(), 0.3);
}

TEST_F(SceneTest, FrameHandlersNeedTheStageButDelayedCallsDoNot)
{
    auto loose = std::make_unique<Node>();
    loose->setVisible(false);
    loose->onFrame(note("frame"));
    loose->after(0s, note("delayed"));
    frames(1);
    // The frame handler starts only now that the node is on the stage, hidden or not; the delayed
    // call already ran without it.
    root.adopt(std::move(loose));
    frames(1);
    EXPECT_THAT(log, ElementsAre("delayed", "frame"));
}

}  // namespace
}  // namespace zorvanek

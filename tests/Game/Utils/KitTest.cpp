/*
 * Tests the building blocks of the screens: windows that fade, buttons, selectors and sprites, and
 * the table that turns a resolution into a device profile. A small window that counts its taps and
 * deaths is placed on the stage after loading, then touched and faded with exact numbers of
 * frames. Tablet and phone differ in that windows fade on the first and switch at once on the
 * second. The profile tests need no running game.
 */
#include "Game/GameTest.h"
#include "Game/Utils/KX_Button.h"
#include "Game/Utils/KX_Selector.h"
#include "Game/Utils/KX_Window.h"
#include "Game/Utils/fSprite.h"

namespace zorvanek::test {
namespace {

// Counts what reaches it. The button is made by its member initializer, so it exists by the time
// the constructor body attaches the handler.
struct CountingWindow : KX_Window {
    CountingWindow()
    {
        onLiveTap(button, [this] { ++taps; });
    }

    void death() override { ++deaths; }

    KX_Button& button = place<KX_Button>(stageCenter, 1, 1, "CheckBoxUp", "CheckBoxDown");
    int taps = 0;
    int deaths = 0;
};

class KitTest : public GameTest {
protected:
    // Stops when the loader shows 100% and hands out the stage's root, so a window added there
    // lies above what is already on the stage.
    Node& start(const char* resolution)
    {
        launch({.resolution = resolution}).wait("100%");
        return game().game().stage().root();
    }
};

TEST_F(KitTest, OnATabletAScreenFadesForSeventeenFramesAndTakesTapsOnlyInBetween)
{
    auto& window = start(TABLET).add<CountingWindow>();
    // Comes too early to count. It also uses up time: with the 14 frames and the one after, it
    // accounts for the remaining two of the seventeen.
    game().tap(StageMetrics::stageCenter);
    game().frames(14);
    EXPECT_FALSE(window.alive());
    game().frames(1);
    EXPECT_EQ(window.alpha(), 1);
    game().tap(StageMetrics::stageCenter);

    window.startFadeOut();
    game().tap(StageMetrics::stageCenter);
    // Asking again in the middle of the fade must not start it over, or the death would come later
    // than expected below.
    window.startFadeOut();
    game().frames(14);
    EXPECT_EQ(window.deaths, 0);
    game().frames(1);
    EXPECT_EQ(window.deaths, 1);
    // Of the three taps, only the one between the fades counts.
    EXPECT_EQ(window.taps, 1);
}

TEST_F(KitTest, OnAPhoneAScreenShowsAtOnceAndDiesAtOnceAndOnlyOnce)
{
    auto& window = start(PHONE).add<CountingWindow>();
    EXPECT_TRUE(window.alive());
    window.startFadeOut();
    EXPECT_EQ(window.deaths, 1);
    // The window has already died, so a second request must not report another death.
    window.startFadeOut();
    game().frames(20);
    EXPECT_EQ(window.deaths, 1);
}

TEST_F(KitTest, AButtonFollowsTheFingerButAToggleFlipsOnRelease)
{
    auto& window = start(PHONE).add<CountingWindow>();
    // Sends one phase of a touch and tells whether the button then shows its pressed picture.
    const auto looksDownAfter = [&](TouchPhase phase) {
        game().touch(0, phase, phase == TouchPhase::Began ? StageMetrics::stageCenter : Point());
        return game().shows("CheckBoxDown");
    };
    EXPECT_TRUE(looksDownAfter(TouchPhase::Began));
    EXPECT_FALSE(looksDownAfter(TouchPhase::Ended));
    window.button.setToggle(true);
    // As a toggle it keeps its look while the finger is down and changes on release, the reverse
    // of the two checks above.
    EXPECT_FALSE(looksDownAfter(TouchPhase::Began));
    EXPECT_TRUE(looksDownAfter(TouchPhase::Ended));
}

TEST_F(KitTest, AFingerTapsNothingOnceItsButtonIsCoveredOrHiddenOrItsEndWasLost)
{
    Node& root = start(PHONE);
    auto& window = root.add<CountingWindow>();
    game().touch(0, TouchPhase::Began, StageMetrics::stageCenter);
    // The first touch never gets its end. The same finger then taps elsewhere, which must not
    // complete the tap on the button.
    game().tap(Point(1, 1));
    EXPECT_EQ(window.taps, 0);

    for (const bool toggle : {false, true}) {
        window.button.setToggle(toggle);
        game().touch(0, TouchPhase::Began, StageMetrics::stageCenter);
        // Slides a window over the button between press and release, so the release no longer
        // reaches it.
        const Ref<KX_Window> cover = root.add<KX_Window>();
        game().touch(0, TouchPhase::Ended, StageMetrics::stageCenter);
        // Taken away again, or the next round's press would land on the cover.
        cover->dispose();
        EXPECT_EQ(window.taps, 0);
        // For the toggle this also shows that it did not flip.
        EXPECT_FALSE(game().shows("CheckBoxDown"));
    }
    game().touch(0, TouchPhase::Began, StageMetrics::stageCenter);
    window.setVisible(false);
    game().touch(0, TouchPhase::Ended, StageMetrics::stageCenter);
    EXPECT_EQ(window.taps, 0);

    window.setVisible(true);
    // A last proper tap proves that the button still works, so the zeros above mean something.
    game().tap(StageMetrics::stageCenter);
    EXPECT_EQ(window.taps, 1);
}

TEST_F(KitTest, ASelectorPulsesAsOftenAsAskedAndAFadingSpriteCanBeCalledBack)
{
    Node& root = start(PHONE);
    // Asks for a single pulse up to 0.8. It is at its peak after 30 frames and, 45 later, has gone
    // down without a second rise.
    auto& selector = root.add<KX_Selector>(1, 1, true, Pulse{0.8, 1s, 1});
    game().frames(30);
    EXPECT_EQ(selector.children().front()->alpha(), 0.8);
    game().frames(45);
    EXPECT_EQ(selector.children().front()->alpha(), 0);

    const Ref<fSprite> prompt = root.add<fSprite>();
    prompt->startfadeOut();
    // One frame short of the 17 that finish the fade at the end, so the sprite can still be called
    // back.
    game().frames(16);
    prompt->startfadeIn();
    game().frames(20);
    prompt->startfadeOut();
    game().frames(17);
    // The reference does not keep the sprite alive: it turns empty when the finished fade removes
    // it.
    EXPECT_FALSE(prompt);
}

TEST(DeviceProfileTest, TheResolutionChoosesScaleTextureSetAndDevice)
{
    struct Case {
        const char* resolution;
        double scaleFactor;
        int hdMultiplyer;
        const char* device;
    };
    // The order of the sides matters: 960x540 gives 1.25 but 540x960 gives 1.2. Some scales follow
    // from the long side, as 1024 / 900 for 540x900.
    for (const Case& expected : {
             Case{"800x480", 1.35, 1, "LG_OPTIMUS"},
             Case{"960x540", 1.25, 1, "MOTOROLA_DROID_RAZR"},
             Case{"540x960", 1.2, 1, "MOTOROLA_DROID_RAZR"},
             Case{"540x900", 1024.0 / 900, 1, "MOTOROLA_DROID_M"},
             Case{"1080x1920", 1.45, 2, "Android"},
             Case{"1920x1110", 1.3, 2, "Android"},
             Case{"1794x1080", 1.4, 2, "NEXUS_5"},
             Case{"854x480", 1024.0 / 854, 1, "Android"},
             Case{"1024x600", 1, 1, "Android"},
             Case{"1600x900", 1.28, 2, "Android"},
             Case{"2732x2048", 1, 2, "Android"},
         }) {
        SCOPED_TRACE(expected.resolution);
        const DeviceProfile profile = DeviceProfile::forResolution(expected.resolution);
        EXPECT_DOUBLE_EQ(profile.scaleFactor, expected.scaleFactor);
        EXPECT_EQ(profile.hdMultiplyer, expected.hdMultiplyer);
        EXPECT_EQ(profile.device, expected.device);
        // The stage is wider than high even for resolutions given upright.
        EXPECT_GT(profile.stageSize.x, profile.stageSize.y);
    }
    // Covers missing, extra, negative and zero sides. The last number does not fit an int, and it
    // too must end as invalid_argument, not as out_of_range, which is a different type.
    for (const char* bad : {"", "x", "800", "800x", "800x480x2", "-800x480", "0x0", "99999999999x480"})
        EXPECT_THROW(DeviceProfile::forResolution(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace zorvanek::test

/*
 * Sets a Slider by code and by touches on a Stage, and collects what its changed signal reports.
 * Values set by code stay silent, whereas touches report a value only when it differs from the one
 * before.
 */
#include "Engine/Controls/Slider.h"

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Scene/Stage.h"

#include <gmock/gmock.h>

namespace zorvanek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The knob's centre runs from x = 10 to 210, two pixels a unit.
struct SliderTest : testing::Test {
    SliderTest()
    {
        slider.changed.connect(slider, [this](int value) { reported.push_back(value); });
    }

    Stage stage{{800, 480}, BLACK};
    Slider& slider = stage.root().add<Slider>(
        SliderRange{0, 100, 10}, 69,
        SliderLook{.trackSize = {220, 10}, .knob = Texture(Bitmap(30, 30)), .knobWidth = 20});
    std::vector<int> reported;
};

TEST_F(SliderTest, ValuesGivenByCodeSnapToTheRangeSilently)
{
    EXPECT_EQ(slider.value(), 70);
    // The extremes of int must be clamped without overflowing on the way.
    slider.setValue(std::numeric_limits<int>::min());
    EXPECT_EQ(slider.value(), 0);
    slider.setValue(std::numeric_limits<int>::max());
    EXPECT_EQ(slider.value(), 100);
    EXPECT_THAT(reported, IsEmpty());
    // Steps count from the minimum, not from zero: the choices near 19 are 15 and 25.
    EXPECT_EQ((SliderRange{5, 30, 10}.nearest(19)), 15);
}

TEST_F(SliderTest, ReportsEachNewValueInMidDrag)
{
    stage.touch(0, TouchPhase::Began, {159, 10});
    EXPECT_THAT(reported, IsEmpty());
    // Four moves give three reports, since one leaves the value unchanged. The finger is far below
    // the slider by now but still drags it, and -500 stops at the minimum.
    for (const int x : {140, 139, 119, -500})
        stage.touch(0, TouchPhase::Moved, {x, 300});
    EXPECT_THAT(reported, ElementsAre(60, 50, 0));
}

TEST_F(SliderTest, ATouchOnTheTrackJumpsThereAndASecondFingerIsIgnored)
{
    stage.touch(0, TouchPhase::Began, {50, 10});
    stage.touch(1, TouchPhase::Began, {200, 10});
    EXPECT_THAT(reported, ElementsAre(20));
}

}  // namespace
}  // namespace zorvanek

#pragma once

#include "Engine/Controls/Slider.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

/// How every slider of the game looks. The fill is darker than the knob, so that the knob stands out.
inline SliderLook gameSliderLook()
{
    return {.trackSize = Widget::tenths(3, 1.0 / 3),
            .trackColor = Widget::PANEL_COLOR,
            .fillColor = 0x2F7D73,
            .knob = Widget::texture("SliderKnob"),
            .knobWidth = Widget::HD_Multiplyer * 30.0};
}

}  // namespace zorvanek

#pragma once

#include "Engine/Display/Quad.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

/// The dark strip along the bottom of the stage that a screen's buttons stand on.
class BottomBand : public Quad {
public:
    static constexpr double ALPHA = 0.5;

    static Rect area()
    {
        const Point size = Widget::tenths(10, Widget::isPhone() ? 1.8 : 1.5);
        return {{0, Widget::stageHeight - size.y}, size};
    }

    BottomBand() : Quad(area().size(), BLACK, ALPHA) { setPosition(area().origin()); }
};

}  // namespace zorvanek

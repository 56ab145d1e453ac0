#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

/// A number on a bar around its origin, which fills up to that number's share of its column's largest.
class PercentBar : public Widget {
public:
    PercentBar(Color color, int value, int max);

    /// How much of the frame's width the fill takes now.
    double filled() const { return _percentBar.width() / _frameWidth; }

private:
    static constexpr int FILL_SEGMENTS = 40;

    void updateGrowBar();

    Quad& _percentBar;
    double _frameWidth;
    double _fullWidth;
    int _frames = 0;
    Handle _growth;
};

}  // namespace zorvanek

/*
 * Draws a number over a bar whose final width is fixed at construction and which a frame callback
 * then widens step by step until it is reached.
 */
#include "Game/Core/PostGame/PercentBar.h"

#include <algorithm>

namespace zorvanek {
namespace {

/// The part of the frame that a column's largest value fills.
constexpr double LONGEST_FILL = 0.98;

}  // namespace

// In a frame 200 wide, 5 of 10 ends at 0.98 * 200 * 5 / 10 = 98. A largest value of 0 leaves the
// bar empty instead of dividing by it.
PercentBar::PercentBar(Color color, int value, int max)
    : _percentBar(add<Quad>(Point(), color)),
      _frameWidth(texture("PercentFrame").width()),
      _fullWidth(max > 0 ? LONGEST_FILL * _frameWidth * value / max : 0)
{
    const Rect frame = addImage({}, "PercentFrame").bounds();
    _percentBar.setPosition(frame.origin() + Point(1, 0));
    _percentBar.setHeight(frame.height);
    addText({}, frame.size(), std::to_string(value), dekar(28));
    _growth = onFrame([this] { updateGrowBar(); });
}

void PercentBar::updateGrowBar()
{
    const double progress = std::min(1.0, scaled(++_frames) / FILL_SEGMENTS);
    _percentBar.setWidth(_fullWidth * progress);
    if (progress == 1)
        _growth.cancel();
}

}  // namespace zorvanek

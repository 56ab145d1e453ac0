#include "Game/Core/Hints/PointerArrow.h"

#include <cmath>
#include <numbers>

namespace zorvanek {
namespace {

/// Nominal pixels either side of the resting place.
constexpr double ARROW_MOVEMENT_MAX = 7.5;
constexpr int FRAMES_PER_SWING = 64;

/// By side.
constexpr std::array<Point, 4> OUTWARDS{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

}  // namespace

PointerArrow::PointerArrow()
{
    // The picture points left; with its tip at the origin it trails off to the right.
    addImage({texture("Arrow").width() / 2, 0}, "Arrow");
    setTouchable(false);
    setVisible(false);
}

void PointerArrow::pointAt(const Node& target, Side side)
{
    const Point outwards = OUTWARDS.at(static_cast<int>(side));
    const auto stand = [this, &target, outwards](int frame) {
        const Rect box = target.stageBounds();
        const Point edge = box.center() + Point(outwards.x * box.width, outwards.y * box.height) / 2;
        const double swing = std::sin(2 * std::numbers::pi * frame / FRAMES_PER_SWING);
        setPosition(edge + outwards * (scaled(ARROW_MOVEMENT_MAX) * (1 + swing)));
    };
    setRotation(std::atan2(outwards.y, outwards.x));
    setVisible(true);
    stand(0);
    _bounce.cancel();
    _bounce = onFrame([stand, frame = 0]() mutable { stand(++frame); });
}

void PointerArrow::hide()
{
    _bounce.cancel();
    setVisible(false);
}

}  // namespace zorvanek

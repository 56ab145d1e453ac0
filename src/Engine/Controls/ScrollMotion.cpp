/*
 * Tracks an unresisted position, _pull, from which the visible offset is derived. Each call of
 * advance() does one of three things: while held it measures the drag's speed, while fast enough
 * it coasts, and otherwise it eases towards the goal or the nearest point within the ends.
 */
#include "Engine/Controls/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace zorvanek {
namespace {

// Shares, each applied once a frame.
constexpr double FRICTION = 0.1;
constexpr double FRICTION_PAST_END = 0.6;
constexpr double APPROACH = 0.4;
constexpr double NEWEST_SPEED_WEIGHT = 0.6;

/// How much of a pull past an end shows.
constexpr double STRETCH = 0.3;
/// Less than this, in pixels, is not worth another frame.
constexpr double AT_REST = 1;

}  // namespace

double ScrollMotion::offset() const
{
    // With a limit of 200, a pull of 300 shows as 200 + 0.3 * 100 = 230.
    return std::lerp(within(_pull), _pull, STRETCH);
}

void ScrollMotion::setLimit(double limit)
{
    _limit = std::max(0.0, limit);
    // Outside a hold this also ends any coasting or glide, even if the position already fits.
    if (!_held)
        jumpTo(_pull);
}

void ScrollMotion::jumpTo(double offset)
{
    _pull = _pullLastFrame = within(offset);
    _velocity = 0;
    _goal.reset();
}

void ScrollMotion::glideBy(double distance)
{
    if (_held)
        return;
    // Counting from an unfinished goal lets quick calls add up: two of 50 from 0 head for 100.
    _goal = within(_goal.value_or(_pull) + distance);
    _velocity = 0;
}

void ScrollMotion::hold()
{
    _held = true;
    _pullLastFrame = _pull;
    _velocity = 0;
    _goal.reset();
}

bool ScrollMotion::advance()
{
    if (_held) {
        _velocity = std::lerp(_velocity, _pull - _pullLastFrame, NEWEST_SPEED_WEIGHT);
        _pullLastFrame = _pull;
        return true;
    }
    if (std::abs(_velocity) >= AT_REST) {
        _pull += _velocity;
        _velocity *= 1 - (_pull == within(_pull) ? FRICTION : FRICTION_PAST_END);
        return true;
    }

    // Inside the ends and without a goal this is _pull itself, so the motion rests at once; beyond
    // an end it is that end, which makes the spring.
    const double goal = _goal.value_or(within(_pull));
    _pull = std::lerp(_pull, goal, APPROACH);
    if (std::abs(goal - _pull) >= AT_REST)
        return true;
    jumpTo(goal);
    return false;
}

double ScrollMotion::within(double offset) const
{
    return std::clamp(offset, 0.0, _limit);
}

}  // namespace zorvanek

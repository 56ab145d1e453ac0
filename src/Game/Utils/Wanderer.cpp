/*
 * Moves the node straight towards a random destination, one step a call, and picks a new one on
 * arrival.
 */
#include "Game/Utils/Wanderer.h"

#include "Engine/Random.h"

#include <cmath>

namespace zorvanek {

Point Wanderer::randomPoint() const
{
    const auto along = [](double start, double length) {
        return std::trunc(start + gameRandom().roundedUpTo(static_cast<int>(length)));
    };
    return {along(_area.x, _area.width), along(_area.y, _area.height)};
}

bool Wanderer::step(double speed)
{
    constexpr double NEAR_ENOUGH = 2;
    const Point way = _destination - _node.position();
    const double distance = way.length();
    if (distance < NEAR_ENOUGH) {
        pickDestination();
        return false;
    }
    // Scales the way to the length `speed`: with (3, 4) to go, a speed of 0.25 moves by (0.15,
    // 0.2). The test above keeps the distance from being 0.
    _node.setPosition(_node.position() + way * (speed / distance));
    return true;
}

}  // namespace zorvanek

/*
 * Turns a start angle, an arc and a radius into a closed wedge made of quadratic curves. The
 * setters pass their input through checkedAngle, so outline can work without checks of its own.
 */
#include "Game/PieChart/CakeSlice.h"

#include "Game/PieChart/PieChartInfo.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zorvanek {
namespace {

/// Up to this many degrees, a quadratic curve cannot be told from the circle.
constexpr double LONGEST_SEGMENT = 45;
constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

double checkedAngle(double degrees, const char* complaint)
{
    // NaN needs its own test, because comparing it with the limit is false.
    if (std::isnan(degrees) || degrees > PieChartInfo::MAX_ANGLE)
        throw std::invalid_argument(complaint);
    return std::abs(degrees);
}

Point pointAt(double degrees, double distance)
{
    // The sine is negated because y grows downwards: 90 degrees at distance 50 gives (0, -50),
    // above the origin.
    return Point(std::cos(degrees * RADIANS_PER_DEGREE), -std::sin(degrees * RADIANS_PER_DEGREE)) * distance;
}

}  // namespace

void CakeSlice::setStartAngle(double degrees)
{
    _startAngle = checkedAngle(degrees, "Start angle cant be more than 360");
}

void CakeSlice::setArc(double degrees)
{
    _arc = checkedAngle(degrees, "Sweep angle cant be more than 360");
}

Path CakeSlice::outline() const
{
    Path path;
    // An arc of 100 takes 3 segments of 33.3 degrees. An arc of 0 takes none and must return
    // before the division below.
    const int segments = static_cast<int>(std::ceil(_arc / LONGEST_SEGMENT));
    if (segments == 0)
        return path;

    const double step = _arc / segments;
    // Where the tangents at the two ends of a segment meet.
    const double controlDistance = radius / std::cos(step / 2 * RADIANS_PER_DEGREE);
    path.lineTo(pointAt(_startAngle, radius));
    for (int segment = 1; segment <= segments; ++segment) {
        const double end = _startAngle + segment * step;
        path.curveTo(pointAt(end - step / 2, controlDistance), pointAt(end, radius));
    }
    return path.close();
}

}  // namespace zorvanek

#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvanek::art {

constexpr double TURN = 2 * std::numbers::pi;

constexpr double degrees(double angle)
{
    return angle * TURN / 360;
}

/// In pixels of the normal texture set; y grows downwards, so angles run clockwise from three o'clock.
struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

inline double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

inline double length(Point a)
{
    return std::sqrt(dot(a, a));
}

inline Point polar(double radius, double angle)
{
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

inline double saturate(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

inline double mix(double from, double to, double share)
{
    return from + (to - from) * share;
}

/// Rises smoothly from 0 to 1 as the value goes from `from` to `to`.
inline double ease(double from, double to, double value)
{
    const double t = saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// Starts fast and settles at 1.
inline double easeOut(double t)
{
    return 1 - std::pow(1 - saturate(t), 2.4);
}

/// Rises from 0 to 1 and returns to 0 as t goes from 0 to 1.
inline double swell(double t)
{
    return std::sin(saturate(t) * TURN / 2);
}

/// 1 at an offset of 0, falling to nothing at `width` on either side.
inline double bump(double offset, double width)
{
    return ease(width, 0, std::abs(offset));
}

/// A repeatable stand-in for a random fraction, so that every build draws the same pictures.
inline double scatter(int index, int salt)
{
    const double wave = std::sin(index * 127.1 + salt * 311.7) * 43758.5453;
    return wave - std::floor(wave);
}

// Signed distances from a point to a shape's edge: negative inside.

inline double roundedSquareDistance(Point point, double half, double corner)
{
    const Point beyond{std::abs(point.x) - half + corner, std::abs(point.y) - half + corner};
    return length({std::max(beyond.x, 0.0), std::max(beyond.y, 0.0)}) +
           std::min(std::max(beyond.x, beyond.y), 0.0) - corner;
}

inline double segmentDistance(Point point, Point from, Point to)
{
    const Point along = to - from;
    return length(point - from - along * saturate(dot(point - from, along) / (dot(along, along) + 1e-9)));
}

/// The union of two shapes, with a meniscus wherever they come within `reach` of each other.
inline double fuse(double a, double b, double reach)
{
    const double overlap = std::max(reach - std::abs(a - b), 0.0) / reach;
    return std::min(a, b) - overlap * overlap * reach / 4;
}

}  // namespace zorvanek::art

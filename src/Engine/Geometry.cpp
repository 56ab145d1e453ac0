/*
 * Combines rectangles and carries them through affine maps and back.
 */
#include "Engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace zorvanek {

double Point::length() const
{
    return std::hypot(x, y);
}

Rect Rect::united(const Rect& other) const
{
    // An empty rectangle still counts by its corner: uniting with a default one stretches the
    // result to (0, 0).
    const Point from{std::min(x, other.x), std::min(y, other.y)};
    const Point to{std::max(right(), other.right()), std::max(bottom(), other.bottom())};
    return {from, to - from};
}

Rect Rect::intersected(const Rect& other) const
{
    const Point from{std::max(x, other.x), std::max(y, other.y)};
    const Point to{std::min(right(), other.right()), std::min(bottom(), other.bottom())};
    // Rectangles that do not meet would give a negative size; it becomes 0, so empty() holds.
    return {from, {std::max(0.0, to.x - from.x), std::max(0.0, to.y - from.y)}};
}

Rect Transform::apply(const Rect& rect) const
{
    // Absolute values add up the extents whatever the direction. A quarter turn (a = 0, b = 1, c =
    // -1, d = 0) makes 10 by 4 into 4 by 10.
    const Point size{std::abs(a) * rect.width + std::abs(c) * rect.height,
                     std::abs(b) * rect.width + std::abs(d) * rect.height};
    return Rect::centeredOn(apply(rect.center()), size);
}

Transform Transform::inverted() const
{
    if (!invertible())
        return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace zorvanek

#pragma once

#include <concepts>

namespace zorvanek {

/// Layout mixes whole and real numbers freely, so the geometry types accept both in braces.
template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

/// A position, an offset or a size. y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto x, Number auto y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

    double length() const;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Point size) : x(origin.x), y(origin.y), width(size.x), height(size.y) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : Rect({x, y}, {width, height})
    {}
    static constexpr Rect centeredOn(Point center, Point size) { return {center - size / 2, size}; }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point size() const { return {width, height}; }
    constexpr Point center() const { return origin() + size() / 2; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    /// The right and bottom edges are outside, so that tiles share no point.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool overlaps(const Rect& other) const
    {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const
    {
        const Point origin = apply(Point(inner.tx, inner.ty));
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// False for a map that squashes the plane, such as a scale of 0.
    constexpr bool invertible() const { return a * d != b * c; }
    /// The identity where there is no inverse.
    Transform inverted() const;
};

}  // namespace zorvanek

#pragma once

#include "Engine/Geometry.h"

#include <vector>

namespace zorvanek {

/// An outline of lines and curves. The pen starts at the origin.
class Path {
public:
    enum class Verb { Move, Line, Curve, Close };

    struct Segment {
        Verb verb;
        Point end;
        Point firstControl;  ///< of a cubic curve
        Point secondControl;
    };

    static Path circle(Point center, double radius);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    /// A quadratic curve.
    Path& curveTo(Point control, Point end);
    /// A line back to the point last moved to.
    Path& close();

    const std::vector<Segment>& segments() const { return _segments; }

private:
    Point pen() const { return _segments.empty() ? Point() : _segments.back().end; }

    std::vector<Segment> _segments;
    Point _start;
};

}  // namespace zorvanek

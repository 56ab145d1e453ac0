/*
 * Records an outline as segments that each keep their end point, which is where the next one
 * starts.
 */
#include "Engine/Vector/Path.h"

namespace zorvanek {

Path Path::circle(Point center, double radius)
{
    // The length of the handles with which a cubic curve best follows a quarter circle.
    constexpr double HANDLE = 0.5522847498;
    Path path;
    Point from{radius, 0};
    path.moveTo(center + from);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // A quarter turn: (r, 0) becomes (0, r).
        const Point to{-from.y, from.x};
        path._segments.push_back(
            {Verb::Curve, center + to, center + from + to * HANDLE, center + to + from * HANDLE});
        from = to;
    }
    path.close();
    return path;
}

Path& Path::moveTo(Point point)
{
    _start = point;
    _segments.push_back({Verb::Move, point, {}, {}});
    return *this;
}

Path& Path::lineTo(Point point)
{
    _segments.push_back({Verb::Line, point, {}, {}});
    return *this;
}

Path& Path::curveTo(Point control, Point end)
{
    // Raises the quadratic to an equal cubic: from (0, 0) with control (3, 0) to (3, 3), the
    // handles are (2, 0) and (3, 1).
    _segments.push_back({Verb::Curve, end, (pen() + control * 2) / 3, (end + control * 2) / 3});
    return *this;
}

Path& Path::close()
{
    _segments.push_back({Verb::Close, _start, {}, {}});
    return *this;
}

}  // namespace zorvanek

#pragma once

#include "Drawing/Bitmap.h"
#include "Drawing/Color.h"

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace zorvanek::art {

/// A flat colour or a gradient.
class Paint {
public:
    struct Stop {
        double offset;
        Color color;
    };

    Paint(const Color& color);
    static Paint linear(Point from, Point to, std::initializer_list<Stop> stops);
    static Paint radial(Point centre, double radius, std::initializer_list<Stop> stops);

    cairo_pattern_t* pattern() const { return _pattern.get(); }

private:
    Paint(cairo_pattern_t* pattern, std::initializer_list<Stop> stops);

    std::shared_ptr<cairo_pattern_t> _pattern;
};

struct Placement {
    Point at;
    double scale = 1;
    double turn = 0;
};

/// Draws into a bitmap, with the origin at its centre. Shapes add to a path, which a fill or stroke uses up.
class Canvas {
public:
    using Drawing = std::function<void()>;

    Canvas(Bitmap& target, double pixelsPerUnit);

    Canvas& circle(Point centre, double radius);
    Canvas& arc(Point centre, double radius, double fromAngle, double toAngle);
    Canvas& roundedBox(Point centre, Point half, double corner);
    Canvas& line(const std::vector<Point>& points);
    Canvas& polygon(const std::vector<Point>& points);
    /// A regular polygon around the origin, with one corner straight up.
    Canvas& regular(int corners, double radius);
    /// A star around the origin, with one tip straight up.
    Canvas& star(int tips, double outerRadius, double innerRadius);
    /// A pointed leaf between two points.
    Canvas& leaf(Point from, Point to, double width);

    /// A positive `rounding` grows the shape by that much, which softens its corners.
    void fill(const Paint& paint, double rounding = 0);
    void stroke(const Paint& paint, double width);
    /// Confines the drawing to the path.
    void clipped(const Drawing& draw);

    void placed(const Placement& placement, const Drawing& draw);
    /// Repeats the drawing evenly around the origin.
    void around(int copies, const Drawing& draw);
    void faded(double opacity, const Drawing& draw);
    /// Lays a blurred silhouette of the drawing under it.
    void glowing(const Color& color, double reach, const Drawing& draw);
    /// A soft round patch of light.
    void halo(Point centre, double radius, const Color& color);
    /// Colours every pixel within `half` of the origin by a function of its position.
    void shade(Point half, const std::function<Color(Point)>& shader);

    /// The side of one pixel in the current units.
    double pixelSize() const;
    cairo_t* context() const { return _context.get(); }

private:
    void paintBitmap(Bitmap& bitmap, int x, int y);

    int _width;
    int _height;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> _context;
};

}  // namespace zorvanek::art

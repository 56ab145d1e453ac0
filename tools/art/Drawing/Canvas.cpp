/*
 * Builds paths on a cairo context and paints them straight into the memory of a Bitmap. Shape
 * methods add to the current path and return the canvas for chaining, until a fill, stroke or clip
 * uses the path up. Methods that take a drawing change cairo's state or redirect its output, run
 * the callback, then put things back. glowing() and shade() compute pixels in bitmaps of their own
 * and lay them on with paintBitmap(). The target has to outlive the canvas, and its pixel vector
 * must not be reallocated meanwhile.
 */
#include "Drawing/Canvas.h"

namespace zorvanek::art {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

// The surface borrows the bitmap's pixels and copies nothing. cairo counts references, so a
// context made from it keeps the surface alive after this owner is gone, but not the pixels.
Surface surfaceOver(Bitmap& bitmap)
{
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                bitmap.width * 4),
            cairo_surface_destroy};
}

/// `threshold` is where a channel rounds up; varying it from pixel to pixel hides the steps of faint
/// gradients.
std::uint32_t premultiplied(const Color& color, double threshold)
{
    const double alpha = saturate(color.alpha);
    const auto byte = [&](double channel) {
        // The threshold must stay below 1, or a full channel would become 256 and spill into the
        // next one. As all four bytes share it, no colour exceeds its alpha, as premultiplied
        // pixels require.
        return static_cast<std::uint32_t>(saturate(channel) * alpha * 255 + threshold);
    };
    return byte(1) << 24 | byte(color.red) << 16 | byte(color.green) << 8 | byte(color.blue);
}

// The four thresholds average 0.5. A channel of 127.5 becomes 127, 128, 128 and 127 over a block
// of two by two, which keeps its mean.
double ditherThreshold(int x, int y)
{
    constexpr double THRESHOLDS[2][2] = {{0.125, 0.625}, {0.875, 0.375}};
    return THRESHOLDS[y & 1][x & 1];
}

/// Averages each value with its neighbours along the rows, and returns the grid transposed.
std::vector<double> blurAndTranspose(const std::vector<double>& grid, int width, int height, int radius)
{
    std::vector<double> result(grid.size());
    for (int y = 0; y < height; ++y) {
        double sum = 0;
        // Slides a running sum along the row, starting early so that the window is filled before
        // the first result. Values beyond the ends count as 0: with radius 1, the row 3, 6, 9
        // gives 3, 6, 5.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width)
                sum += grid[y * width + x + radius];
            if (x - radius > 0)
                sum -= grid[y * width + x - radius - 1];
            if (x >= 0)
                result[x * height + y] = sum / (2 * radius + 1);
        }
    }
    return result;
}

Bitmap blurredSilhouette(const Bitmap& source, const Color& color, double reach)
{
    constexpr int PASSES = 3;  // three box blurs are close to a Gaussian
    // The passes share the reach: 10 pixels give a radius of 3 each.
    const int radius = std::max(1, static_cast<int>(reach / PASSES));
    std::vector<double> cover(source.pixels.size());
    std::ranges::transform(source.pixels, cover.begin(),
                           [](std::uint32_t pixel) { return (pixel >> 24) / 255.0; });
    for (int pass = 0; pass < PASSES; ++pass) {
        // The first call blurs the rows and transposes; the second, with the sizes swapped, blurs
        // the former columns and turns the grid back.
        cover = blurAndTranspose(cover, source.width, source.height, radius);
        cover = blurAndTranspose(cover, source.height, source.width, radius);
    }
    Bitmap glow(source.width, source.height);
    std::ranges::transform(cover, glow.pixels.begin(),
                           [&](double share) { return premultiplied(color.faded(share), 0.5); });
    return glow;
}

}  // namespace

Paint::Paint(const Color& color)
    : Paint(cairo_pattern_create_rgba(color.red, color.green, color.blue, color.alpha), {})
{}

// Takes over the caller's reference to the pattern; copies of a Paint share it.
Paint::Paint(cairo_pattern_t* pattern, std::initializer_list<Stop> stops)
    : _pattern(pattern, cairo_pattern_destroy)
{
    for (const auto& [offset, color] : stops)
        cairo_pattern_add_color_stop_rgba(pattern, offset, color.red, color.green, color.blue, color.alpha);
}

Paint Paint::linear(Point from, Point to, std::initializer_list<Stop> stops)
{
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Paint::radial(Point centre, double radius, std::initializer_list<Stop> stops)
{
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops};
}

Canvas::Canvas(Bitmap& target, double pixelsPerUnit)
    : _width(target.width),
      _height(target.height),
      _context(cairo_create(surfaceOver(target).get()), cairo_destroy)
{
    // Moving before scaling keeps the offset in pixels: in a bitmap 200 wide the origin is at
    // pixel 100 at any scale.
    cairo_translate(context(), _width / 2.0, _height / 2.0);
    cairo_scale(context(), pixelsPerUnit, pixelsPerUnit);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
}

Canvas& Canvas::circle(Point centre, double radius)
{
    arc(centre, radius, 0, TURN);
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::arc(Point centre, double radius, double fromAngle, double toAngle)
{
    // Without a new sub-path cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(context());
    cairo_arc(context(), centre.x, centre.y, radius, fromAngle, toAngle);
    return *this;
}

Canvas& Canvas::roundedBox(Point centre, Point half, double corner)
{
    cairo_new_sub_path(context());
    double angle = 0;
    // Goes clockwise from the lower right corner, a quarter turn at each; cairo joins the arcs
    // with the straight sides.
    for (const Point side : {Point{1, 1}, Point{-1, 1}, Point{-1, -1}, Point{1, -1}}) {
        cairo_arc(context(), centre.x + side.x * (half.x - corner), centre.y + side.y * (half.y - corner),
                  corner, angle, angle + TURN / 4);
        angle += TURN / 4;
    }
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::line(const std::vector<Point>& points)
{
    cairo_new_sub_path(context());
    // After a new sub-path there is no current point, so the first call only moves there.
    for (const Point point : points)
        cairo_line_to(context(), point.x, point.y);
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& points)
{
    line(points);
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::regular(int corners, double radius)
{
    // A star whose inner points lie on the middles of the polygon's edges: for a square of radius
    // 10 they are 7.07 from the origin.
    return star(corners, radius, radius * std::cos(TURN / 2 / corners));
}

Canvas& Canvas::star(int tips, double outerRadius, double innerRadius)
{
    std::vector<Point> points(2 * tips);
    for (int i = 0; i < 2 * tips; ++i)
        points[i] = polar(i % 2 == 0 ? outerRadius : innerRadius, TURN * i / (2 * tips) - TURN / 4);
    return polygon(points);
}

Canvas& Canvas::leaf(Point from, Point to, double width)
{
    const Point along = to - from;
    // A cubic curve whose two control points are equally far from its axis bulges to 3/4 of that
    // distance. For a width of 6 they are 4 away, and each side bulges by 3. The two ends must
    // differ, as their distance is a divisor.
    const Point across = Point{-along.y, along.x} * (width * 2 / 3 / length(along));
    const auto side = [&](Point first, Point second, Point end) {
        cairo_curve_to(context(), first.x, first.y, second.x, second.y, end.x, end.y);
    };
    cairo_move_to(context(), from.x, from.y);
    side(from + along * 0.25 + across, from + along * 0.65 + across, to);
    side(from + along * 0.65 - across, from + along * 0.25 - across, from);
    cairo_close_path(context());
    return *this;
}

void Canvas::fill(const Paint& paint, double rounding)
{
    cairo_set_source(context(), paint.pattern());
    cairo_fill_preserve(context());
    // Half of a stroke falls inside the shape, so twice the rounding grows it by the rounding. At
    // 0 nothing is drawn, but the path is still used up.
    stroke(paint, 2 * rounding);
}

void Canvas::stroke(const Paint& paint, double width)
{
    cairo_set_source(context(), paint.pattern());
    cairo_set_line_width(context(), width);
    cairo_stroke(context());
}

void Canvas::clipped(const Drawing& draw)
{
    cairo_save(context());
    cairo_clip(context());
    draw();
    cairo_restore(context());
}

void Canvas::placed(const Placement& placement, const Drawing& draw)
{
    if (placement.scale < 1e-3)  // cairo refuses a transform that it cannot invert
        return;
    // The path is not part of the saved state: shapes that `draw` adds without painting stay on
    // it, in place, after the restore. Typeface::trace relies on this.
    cairo_save(context());
    cairo_translate(context(), placement.at.x, placement.at.y);
    cairo_rotate(context(), placement.turn);
    cairo_scale(context(), placement.scale, placement.scale);
    draw();
    cairo_restore(context());
}

void Canvas::around(int copies, const Drawing& draw)
{
    for (int i = 0; i < copies; ++i)
        placed({.turn = TURN * i / copies}, draw);
}

void Canvas::faded(double opacity, const Drawing& draw)
{
    if (opacity <= 0)
        return;
    // Drawn as a group and faded as a whole, so that overlapping parts do not show through each
    // other.
    cairo_push_group(context());
    draw();
    cairo_pop_group_to_source(context());
    cairo_paint_with_alpha(context(), opacity);
}

void Canvas::glowing(const Color& color, double reach, const Drawing& draw)
{
    cairo_push_group(context());
    draw();
    cairo_pattern_t* drawn = cairo_pop_group(context());

    Bitmap sharp(_width, _height);
    {
        const Canvas copy(sharp, 1);
        cairo_matrix_t transform;
        cairo_get_matrix(context(), &transform);
        // cairo ties a popped group to the transform in force, so the copy needs the same one for
        // the pixels to coincide.
        cairo_set_matrix(copy.context(), &transform);
        cairo_set_source(copy.context(), drawn);
        cairo_paint(copy.context());
    }
    cairo_pattern_destroy(drawn);

    // The blur counts in pixels: a reach of 2 units at 0.5 units per pixel is 4.
    Bitmap glow = blurredSilhouette(sharp, color, reach / pixelSize());
    paintBitmap(glow, 0, 0);
    paintBitmap(sharp, 0, 0);
}

void Canvas::halo(Point centre, double radius, const Color& color)
{
    circle(centre, radius)
        .fill(Paint::radial(centre, radius,
                            {{0, color},
                             {0.25, color.faded(0.72)},
                             {0.5, color.faded(0.32)},
                             {0.75, color.faded(0.08)},
                             {1, color.faded(0)}}));
}

void Canvas::shade(Point half, const std::function<Color(Point)>& shader)
{
    cairo_matrix_t transform;
    cairo_get_matrix(context(), &transform);
    // Half the size of the upright box around the transformed area: 10 by 10 turned by 45 degrees
    // reaches 14.1 each way. The shader is therefore also asked about points outside `half` when
    // the canvas is turned.
    const Point reach{std::abs(transform.xx) * half.x + std::abs(transform.xy) * half.y,
                      std::abs(transform.yx) * half.x + std::abs(transform.yy) * half.y};
    const int left = std::clamp(static_cast<int>(transform.x0 - reach.x), 0, _width - 1);
    const int top = std::clamp(static_cast<int>(transform.y0 - reach.y), 0, _height - 1);
    // At least one pixel remains in each direction, even for an area outside the canvas, so the
    // layer is never empty.
    const int right = std::clamp(static_cast<int>(transform.x0 + reach.x) + 1, left + 1, _width);
    const int bottom = std::clamp(static_cast<int>(transform.y0 + reach.y) + 1, top + 1, _height);

    // From here on the transform leads from pixels back to units, so the bounds had to be worked
    // out before.
    cairo_matrix_invert(&transform);
    Bitmap layer(right - left, bottom - top);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            Point point{x + 0.5, y + 0.5};
            cairo_matrix_transform_point(&transform, &point.x, &point.y);
            if (const Color color = shader(point); color.alpha > 0)
                layer.at(x - left, y - top) = premultiplied(color, ditherThreshold(x, y));
        }
    }
    paintBitmap(layer, left, top);
}

double Canvas::pixelSize() const
{
    Point step{1, 0};
    cairo_device_to_user_distance(context(), &step.x, &step.y);
    return length(step);
}

void Canvas::paintBitmap(Bitmap& bitmap, int x, int y)
{
    cairo_save(context());
    // Makes x and y plain pixels, whatever transform is in force. The restore also drops the
    // source, so the context keeps no hold on a bitmap that may be gone soon.
    cairo_identity_matrix(context());
    cairo_set_source_surface(context(), surfaceOver(bitmap).get(), x, y);
    cairo_paint(context());
    cairo_restore(context());
}

}  // namespace zorvanek::art

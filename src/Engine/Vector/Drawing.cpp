/*
 * Gathers fills and strokes as marks in the order they were added, then lets cairo measure or
 * paint them. Both bounds and rasterize replay every mark through trace on a context from
 * contextFor, so measuring and painting see the same geometry.
 */
#include "Engine/Vector/Drawing.h"

#include "Engine/Graphics/Bitmap.h"

#include <cairo.h>

#include <cmath>
#include <memory>

namespace zorvanek {
namespace {

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A context that paints into the bitmap, whose pixel format is cairo's own.
Context contextFor(Bitmap& bitmap)
{
    // The surface paints straight into the bitmap's memory and takes no copy, so the bitmap must
    // outlive the context.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.data()), CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
        bitmap.bytesPerRow());
    Context context(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);  // the context keeps it
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    return context;
}

void trace(cairo_t* cairo, const Path& path)
{
    cairo_new_path(cairo);
    // Cairo has no current point after a new path and would take a first line as a mere move, so
    // the pen is put at the origin.
    cairo_move_to(cairo, 0, 0);
    for (const auto& [verb, end, first, second] : path.segments()) {
        switch (verb) {
        case Path::Verb::Move:
            cairo_move_to(cairo, end.x, end.y);
            break;
        case Path::Verb::Line:
            cairo_line_to(cairo, end.x, end.y);
            break;
        case Path::Verb::Curve:
            cairo_curve_to(cairo, first.x, first.y, second.x, second.y, end.x, end.y);
            break;
        case Path::Verb::Close:
            cairo_close_path(cairo);
            break;
        }
    }
}

}  // namespace

void Drawing::fill(Path path, Color color, double alpha)
{
    if (!path.segments().empty())
        _marks.push_back({std::move(path), color, alpha, std::nullopt});
}

void Drawing::stroke(Path path, double width, Color color, double alpha)
{
    if (width > 0 && !path.segments().empty())
        _marks.push_back({std::move(path), color, alpha, width});
}

void Drawing::add(const Drawing& other)
{
    _marks.insert(_marks.end(), other._marks.begin(), other._marks.end());
}

Rect Drawing::bounds() const
{
    // Cairo measures only through a context, so one pixel serves; nothing is painted on it.
    Bitmap scratch(1, 1);
    const Context context = contextFor(scratch);
    std::optional<Rect> all;
    for (const Mark& mark : _marks) {
        trace(context.get(), mark.path);
        Point low;
        Point high;
        cairo_path_extents(context.get(), &low.x, &low.y, &high.x, &high.y);
        // Path extents ignore the line width, and round ends and corners reach half of it beyond
        // the path. A line from (0, 0) to (10, 0) of width 2 gives a box at (-1, -1), 12 by 2.
        const Point line = Point(1, 1) * mark.lineWidth.value_or(0);
        const Rect box{low - line / 2, high - low + line};
        all = all ? all->united(box) : box;
    }
    return all.value_or(Rect());
}

Bitmap Drawing::rasterize(const Rect& area, double scale) const
{
    Bitmap bitmap(static_cast<int>(std::ceil(area.width * scale)),
                  static_cast<int>(std::ceil(area.height * scale)));
    const Context context = contextFor(bitmap);
    cairo_t* cairo = context.get();
    cairo_scale(cairo, scale, scale);
    // Set after the scale, so the offset is in drawing units: with area.x 10 and scale 2, x 12
    // lands on pixel 4.
    cairo_translate(cairo, -area.x, -area.y);
    for (const Mark& mark : _marks) {
        trace(cairo, mark.path);
        cairo_set_source_rgba(cairo, redOf(mark.color) / 255.0, greenOf(mark.color) / 255.0,
                              blueOf(mark.color) / 255.0, mark.alpha);
        if (mark.lineWidth) {
            cairo_set_line_width(cairo, *mark.lineWidth);
            cairo_stroke(cairo);
        } else {
            cairo_fill(cairo);
        }
    }
    return bitmap;
}

}  // namespace zorvanek

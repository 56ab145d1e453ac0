#include "Drawing/IconSheet.h"

#include <librsvg/rsvg.h>

namespace zorvanek::art {

namespace {

/// The same as the sheet's viewBox, so that its units are the canvas's.
constexpr RsvgRectangle VIEWPORT{-50, -50, 100, 100};

}  // namespace

void IconSheet::draw(Canvas& canvas, const std::string& id, const Paint& paint) const
{
    // A handle may not be used by two threads, and the file is small: each drawing reads its own.
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_file(_file.c_str(), nullptr), g_object_unref);
    cairo_t* context = canvas.context();
    cairo_push_group(context);
    if (!handle || !rsvg_handle_render_layer(handle.get(), context, ("#" + id).c_str(), &VIEWPORT, nullptr))
        throw std::runtime_error("cannot draw the icon \"" + id + "\" of " + _file.string());
    cairo_pattern_t* silhouette = cairo_pop_group(context);
    cairo_set_source(context, paint.pattern());
    cairo_mask(context, silhouette);
    cairo_pattern_destroy(silhouette);
}

}  // namespace zorvanek::art

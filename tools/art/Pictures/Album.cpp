/*
 * Collects pictures as drawing functions and runs one when its render is called, at twice the
 * nominal size.
 */
#include "Pictures/Album.h"

#include <fmt/core.h>

#include <stdexcept>

namespace zorvanek::art {

Bitmap Picture::render() const
{
    Bitmap bitmap(2 * size.width, 2 * size.height);
    Canvas canvas(bitmap, 2);
    draw(canvas);
    // A cairo context keeps its first error, so one check after the drawing is enough.
    if (const cairo_status_t status = cairo_status(canvas.context()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("cannot draw {}: {}", name, cairo_status_to_string(status)));
    return bitmap;
}

void Album::add(std::string name, Size size, std::function<void(Canvas&)> draw)
{
    _pictures.push_back({std::move(name), size, std::move(draw)});
}

void Album::addClip(const std::string& prefix, Size size, int frames,
                    const std::function<void(Canvas&, double time)>& draw)
{
    for (int frame = 1; frame <= frames; ++frame) {
        // Four frames get the times 0.25, 0.5, 0.75 and 1.
        const double time = static_cast<double>(frame) / frames;
        // The lambda holds its own copy of `draw`, since it runs after this call has returned.
        _pictures.push_back(
            {fmt::format("{}{:03}", prefix, frame), size, [=](Canvas& canvas) { draw(canvas, time); }, true});
    }
}

}  // namespace zorvanek::art

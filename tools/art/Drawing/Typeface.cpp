/*
 * Loads a TrueType font and adds the outlines of text to a canvas's path, which the caller then
 * fills or strokes. trace() centres the line and moves a pen along it, while traceLetter()
 * converts one glyph, in font units, to cairo's curves. stb_truetype keeps pointing into the bytes
 * in _file, so they must stay in place while _font is in use.
 */
#include "Drawing/Typeface.h"

#include <stb_truetype.h>

#include <fstream>
#include <span>

namespace zorvanek::art {

Typeface::Typeface(const std::filesystem::path& file)
    : _file(std::filesystem::file_size(file)), _font(std::make_shared<stbtt_fontinfo>())
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(_file.data()), std::ssize(_file)) ||
        stbtt_InitFont(_font.get(), _file.data(), 0) == 0)
        throw std::runtime_error("cannot read the font " + file.string());
}

Canvas& Typeface::trace(Canvas& canvas, std::string_view text, Point centre, double size,
                        double tracking) const
{
    const double scale = stbtt_ScaleForMappingEmToPixels(_font.get(), size);
    const auto advance = [&](char letter) {
        int width = 0;
        stbtt_GetCodepointHMetrics(_font.get(), letter, &width, nullptr);
        return width * scale + tracking;
    };
    int capitalHeight = 0;
    stbtt_GetCodepointBox(_font.get(), 'H', nullptr, nullptr, nullptr, &capitalHeight);

    // Half the tracking makes up for the gap counted after the last letter. Two letters 10 wide
    // with tracking 2 start at -11 and 1 from the centre, and so end at 11. The baseline lies half
    // a capital's height below the centre.
    Point pen = centre + Point{tracking / 2, capitalHeight * scale / 2};
    for (const char letter : text)
        pen.x -= advance(letter) / 2;
    for (const char letter : text) {
        canvas.placed({pen}, [&] {
            // Font outlines have y growing upwards, hence the negative factor.
            cairo_scale(canvas.context(), scale, -scale);
            traceLetter(canvas.context(), letter);
        });
        pen.x += advance(letter);
    }
    return canvas;
}

void Typeface::traceLetter(cairo_t* context, char letter) const
{
    stbtt_vertex* vertices = nullptr;
    // A space has no outline: the count is 0 and only the pen moves on.
    const int count = stbtt_GetCodepointShape(_font.get(), letter, &vertices);
    Point previous;
    for (const stbtt_vertex& vertex : std::span(vertices, count)) {
        const Point end(vertex.x, vertex.y);
        if (vertex.type == STBTT_vmove) {
            cairo_move_to(context, end.x, end.y);
        } else if (vertex.type == STBTT_vline) {
            cairo_line_to(context, end.x, end.y);
        } else {
            // TrueType curves are quadratic and cairo's are cubic.
            const Point control(vertex.cx, vertex.cy);
            // Both cubic controls lie two thirds of the way from an end to the quadratic one: from
            // 0 to 6 with control 3, they are 2 and 4.
            const Point first = previous + (control - previous) * (2.0 / 3);
            const Point second = end + (control - end) * (2.0 / 3);
            cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
        }
        previous = end;
    }
    stbtt_FreeShape(_font.get(), vertices);
}

}  // namespace zorvanek::art

#pragma once

#include "Drawing/Canvas.h"

#include <filesystem>
#include <string_view>

struct stbtt_fontinfo;

namespace zorvanek::art {

/// The outlines of a TrueType font. Safe to share between threads.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);

    /// Adds one line of ASCII text to the canvas's path, its capitals centred on `centre`.
    Canvas& trace(Canvas& canvas, std::string_view text, Point centre, double size,
                  double tracking = 0) const;

private:
    void traceLetter(cairo_t* context, char letter) const;

    std::vector<unsigned char> _file;
    std::shared_ptr<stbtt_fontinfo> _font;
};

}  // namespace zorvanek::art

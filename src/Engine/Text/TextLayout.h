#pragma once

#include "Engine/Geometry.h"
#include "Engine/Text/TextStyle.h"

#include <string>
#include <vector>

namespace zorvanek {

class Bitmap;
class Font;

/// A text broken into lines and placed in a box.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style, Point box);

    /// The lines' extent in the box's space; it may reach beyond the box.
    const Rect& extent() const { return _extent; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    /// Pixels to the em, after any shrinking.
    int fontSize() const { return _size; }
    /// The characters drawn, the lines run together.
    std::string shownText() const;

    /// The text in white, and where that picture's top left corner lies in the box's space.
    Bitmap rasterize() const;
    Point bitmapOrigin() const;

private:
    struct Line {
        std::string text;
        int width;
    };

    /// Returns false if a word had to be split.
    bool wrap(std::string_view text, int width);
    void shrinkToFit(std::string_view text, Point box);
    void fitOnOneLine(std::string_view text, int width);
    void fitWhole(std::string_view text, Point box, int smallest);
    std::string cutToFit(std::string line, int width) const;
    void addLine(std::string_view text);
    int lineHeight() const;
    int margin() const;

    const Font* _font;
    int _size;
    HAlign _hAlign;
    std::vector<Line> _lines;
    Rect _extent;
};

}  // namespace zorvanek

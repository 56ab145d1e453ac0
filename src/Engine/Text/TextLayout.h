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

    /// `text` followed by `ending`, made to fit on one line of `width` in the smallest type that
    /// Overflow::OneLine shrinks the style to: where they are too long, the text is cut with "…" and the
    /// ending stays whole, as the verb after a name does.
    static std::string endingIn(std::string_view text, std::string_view ending, const TextStyle& style,
                                double width);

    /// The lines' extent in the box's space; it may reach beyond the box.
    const Rect& extent() const { return _extent; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    /// Pixels to the em, after any shrinking.
    int fontSize() const { return _size; }
    /// What each line draws.
    std::vector<std::string> lines() const;
    /// The characters drawn, with the spaces and line ends that the breaks between the lines took.
    std::string shownText() const;

    /// The text in white, and where that picture's top left corner lies in the box's space.
    Bitmap rasterize() const;
    Point bitmapOrigin() const;

private:
    struct Line {
        std::size_t begin;  ///< where in `_text` it starts
        std::string text;
        int width;
    };

    /// Breaks `_text` into lines; returns false if a word had to be split.
    bool wrap(int width);
    /// Where a line breaks between words at `space`: a word earlier where the rest of the paragraph is a
    /// letter alone and fits beside that word.
    std::size_t breakBefore(std::string_view paragraph, std::size_t space, int width) const;
    void shrinkToFit(Point box);
    void fitOnOneLine(int width);
    void fitWhole(Point box, int smallest);
    std::string cutToFit(std::string line, int width) const;
    void addLine(std::size_t begin, std::string_view text);
    int lineHeight() const;
    int margin() const;

    const Font* _font;
    int _size;
    HAlign _hAlign;
    /// What is laid out: the text, with its line ends as spaces where it must keep to one paragraph.
    std::string _text;
    std::vector<Line> _lines;
    Rect _extent;
};

}  // namespace zorvanek

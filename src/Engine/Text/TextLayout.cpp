#include "Engine/Text/TextLayout.h"

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace zorvanek {
namespace {

// In ems. Lines are centred on their capitals, which is what looks centred on a button.
constexpr double LINE_HEIGHT = 1.2;
constexpr double CAP_HEIGHT = 0.7;

constexpr double SMALLEST_SHRUNK = 0.5;
constexpr double SMALLEST_ON_ONE_LINE = 0.7;
/// Every GPU takes a texture this large; only hostile text is any larger.
constexpr int MAX_BITMAP_SIDE = 8192;

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

constexpr std::string_view ELLIPSIS = "…";

/// A word too long for a line is broken so that no piece of it shorter than this is left alone on a line,
/// where the word is long enough for that.
constexpr std::size_t SHORTEST_PIECE = 3;

/// Pixels to the em, as a layout starts out.
int pixelsOf(const TextStyle& style)
{
    return std::max(1, rounded(style.size));
}

int smallestOnOneLine(int size)
{
    return std::max(1, rounded(size * SMALLEST_ON_ONE_LINE));
}

/// A cut line, ending in "…" right after its last character.
std::string withEllipsis(std::string cut)
{
    cut.erase(cut.find_last_not_of(' ') + 1);
    return cut + std::string(ELLIPSIS);
}

/// Where to break the first word of `paragraph`, which is too long for its line: at `fitting` bytes, or
/// earlier where that would leave only a letter or two of the word for the next line.
std::size_t wordBreak(std::string_view paragraph, std::size_t fitting)
{
    const std::size_t wordEnd = std::min(paragraph.find(' ', fitting), paragraph.size());
    std::size_t end = fitting;
    while (utf8::length(paragraph.substr(end, wordEnd - end)) < SHORTEST_PIECE) {
        const std::size_t earlier = utf8::previous(paragraph, end);
        if (utf8::length(paragraph.substr(0, earlier)) < SHORTEST_PIECE)
            break;
        end = earlier;
    }
    return std::max(end, utf8::next(paragraph, 0));
}

/// 0 for the left or top, 0.5 for the middle, 1 for the right or bottom.
double shareOf(auto alignment)
{
    return static_cast<int>(alignment) / 2.0;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Point box)
    : _font(&Font::named(style.font)), _size(pixelsOf(style)), _hAlign(style.hAlign), _text(text)
{
    switch (style.overflow) {
    case Overflow::Wrap:
        wrap(rounded(box.x));
        break;
    case Overflow::Shrink:
        shrinkToFit(box);
        break;
    case Overflow::OneLine:
        fitOnOneLine(rounded(box.x));
        break;
    case Overflow::Whole:
        fitWhole(box, rounded(style.smallest));
        break;
    }

    const Point size{std::ranges::max(_lines, {}, &Line::width).width, lineCount() * lineHeight()};
    _extent = {{(box.x - size.x) * shareOf(style.hAlign), (box.y - size.y) * shareOf(style.vAlign)}, size};
}

std::string TextLayout::endingIn(std::string_view text, std::string_view ending, const TextStyle& style,
                                 double width)
{
    const Font& font = Font::named(style.font);
    const int size = smallestOnOneLine(pixelsOf(style));
    std::string whole = std::string(text) + std::string(ending);
    std::ranges::replace(whole, '\n', ' ');
    if (font.widthOf(whole, size) <= width)
        return whole;
    std::string cut(text.substr(
        0, font.bytesThatFit(text, size,
                             rounded(width) - font.widthOf(ending, size) - font.widthOf(ELLIPSIS, size))));
    std::ranges::replace(cut, '\n', ' ');
    return withEllipsis(std::move(cut)) + std::string(ending);
}

bool TextLayout::wrap(int width)
{
    _lines.clear();
    const std::string_view text = _text;
    bool wordsWhole = true;
    for (std::size_t begin = 0; lineCount() * lineHeight() < MAX_BITMAP_SIDE;) {
        const std::size_t paragraphEnd = std::min(text.find('\n', begin), text.size());
        const std::string_view paragraph = text.substr(begin, paragraphEnd - begin);
        std::size_t end = _font->bytesThatFit(paragraph, _size, width);
        if (end < paragraph.size()) {
            const std::size_t space = paragraph.rfind(' ', end);
            const bool betweenWords = space != std::string_view::npos && space > 0;
            end = betweenWords ? breakBefore(paragraph, space, width) : wordBreak(paragraph, end);
            wordsWhole = wordsWhole && betweenWords;
        }
        addLine(begin, paragraph.substr(0, end));

        // The spaces at a break are not drawn on either line.
        const std::size_t next = paragraph.find_first_not_of(' ', end);
        if (next != std::string_view::npos)
            begin += next;
        else if (paragraphEnd < text.size())
            begin = paragraphEnd + 1;
        else
            break;
    }
    return wordsWhole;
}

std::size_t TextLayout::breakBefore(std::string_view paragraph, std::size_t space, int width) const
{
    const std::size_t rest = paragraph.find_first_not_of(' ', space);
    if (rest == std::string_view::npos || utf8::length(paragraph.substr(rest)) > 1)
        return space;
    const std::size_t lastWordEnd = paragraph.find_last_not_of(' ', space) + 1;
    const std::size_t earlier = paragraph.rfind(' ', lastWordEnd - 1);
    const bool fits = earlier != std::string_view::npos && earlier > 0 &&
                      _font->widthOf(paragraph.substr(earlier + 1), _size) <= width;
    return fits ? earlier : space;
}

void TextLayout::shrinkToFit(Point box)
{
    const int smallest = std::max(1, rounded(_size * SMALLEST_SHRUNK));
    for (;; --_size) {
        const bool wordsWhole = wrap(rounded(box.x));
        const bool lowEnough = lineCount() == 1 || lineCount() * lineHeight() <= box.y;
        if ((wordsWhole && lowEnough) || _size == smallest)
            return;
    }
}

void TextLayout::fitOnOneLine(int width)
{
    std::ranges::replace(_text, '\n', ' ');
    const int smallest = smallestOnOneLine(_size);
    while (_size > smallest && _font->widthOf(_text, _size) > width)
        --_size;
    addLine(0, cutToFit(_text, width));
}

std::string TextLayout::cutToFit(std::string line, int width) const
{
    if (_font->bytesThatFit(line, _size, width) < line.size()) {
        line.resize(_font->bytesThatFit(line, _size, width - _font->widthOf(ELLIPSIS, _size)));
        line = withEllipsis(std::move(line));
    }
    return line;
}

void TextLayout::fitWhole(Point box, int smallest)
{
    std::ranges::replace(_text, '\n', ' ');
    const int width = rounded(box.x);
    while (_size > smallest && _font->widthOf(_text, _size) > width)
        --_size;

    // Below its smallest size the text would no longer read, so what the box cannot hold on its lines
    // gives way to the ellipsis. The last line needs no room for the gap below it.
    const int room = std::max(1, 1 + static_cast<int>(box.y - _size) / lineHeight());
    wrap(width);
    if (lineCount() > room) {
        const std::size_t last = _lines.at(room - 1).begin;
        _lines.resize(room - 1);
        addLine(last, cutToFit(_text.substr(last), width));
    }
}

std::vector<std::string> TextLayout::lines() const
{
    std::vector<std::string> texts;
    texts.reserve(_lines.size());
    for (const Line& line : _lines)
        texts.push_back(line.text);
    return texts;
}

std::string TextLayout::shownText() const
{
    std::string shown;
    std::size_t drawnUpTo = 0;
    for (const Line& line : _lines) {
        if (line.begin > drawnUpTo)
            shown += _text.substr(drawnUpTo, line.begin - drawnUpTo);
        shown += line.text;
        drawnUpTo = line.begin + line.text.size();
    }
    return shown;
}

void TextLayout::addLine(std::size_t begin, std::string_view text)
{
    _lines.push_back({begin, std::string(text), _font->widthOf(text, _size)});
}

int TextLayout::lineHeight() const
{
    return rounded(_size * LINE_HEIGHT);
}

/// Room for accents and tails, and a clear edge for the texture filter.
int TextLayout::margin() const
{
    return _size / 4 + 1;
}

Point TextLayout::bitmapOrigin() const
{
    return _extent.origin() - Point(margin(), margin());
}

Bitmap TextLayout::rasterize() const
{
    if (_extent.empty())
        return {};
    const auto side = [this](double length) {
        return std::min(rounded(length) + 2 * margin(), MAX_BITMAP_SIDE);
    };
    Bitmap bitmap(side(_extent.width), side(_extent.height));
    int baseline = margin() + rounded((lineHeight() + _size * CAP_HEIGHT) / 2);
    for (const Line& line : _lines) {
        const int left = margin() + rounded((_extent.width - line.width) * shareOf(_hAlign));
        _font->draw(line.text, _size, left, baseline, bitmap);
        baseline += lineHeight();
    }
    return bitmap;
}

}  // namespace zorvanek

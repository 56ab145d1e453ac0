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

/// 0 for the left or top, 0.5 for the middle, 1 for the right or bottom.
double shareOf(auto alignment)
{
    return static_cast<int>(alignment) / 2.0;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Point box)
    : _font(&Font::named(style.font)), _size(std::max(1, rounded(style.size))), _hAlign(style.hAlign)
{
    switch (style.overflow) {
    case Overflow::Wrap:
        wrap(text, rounded(box.x));
        break;
    case Overflow::Shrink:
        shrinkToFit(text, box);
        break;
    case Overflow::OneLine:
        fitOnOneLine(text, rounded(box.x));
        break;
    case Overflow::Whole:
        fitWhole(text, box, rounded(style.smallest));
        break;
    }

    const Point size{std::ranges::max(_lines, {}, &Line::width).width, lineCount() * lineHeight()};
    _extent = {{(box.x - size.x) * shareOf(style.hAlign), (box.y - size.y) * shareOf(style.vAlign)}, size};
}

bool TextLayout::wrap(std::string_view text, int width)
{
    _lines.clear();
    bool wordsWhole = true;
    while (lineCount() * lineHeight() < MAX_BITMAP_SIDE) {
        const std::string_view paragraph = text.substr(0, text.find('\n'));
        std::size_t end = _font->bytesThatFit(paragraph, _size, width);
        if (end < paragraph.size()) {
            const std::size_t space = paragraph.rfind(' ', end);
            const bool betweenWords = space != std::string_view::npos && space > 0;
            end = betweenWords ? space : std::max(end, utf8::next(paragraph, 0));
            wordsWhole = wordsWhole && betweenWords;
        }
        addLine(paragraph.substr(0, end));

        end = std::min(paragraph.find_first_not_of(' ', end), paragraph.size());
        if (end == text.size())
            break;
        text.remove_prefix(end == paragraph.size() ? end + 1 : end);
    }
    return wordsWhole;
}

void TextLayout::shrinkToFit(std::string_view text, Point box)
{
    const int smallest = std::max(1, rounded(_size * SMALLEST_SHRUNK));
    for (;; --_size) {
        const bool wordsWhole = wrap(text, rounded(box.x));
        const bool lowEnough = lineCount() == 1 || lineCount() * lineHeight() <= box.y;
        if ((wordsWhole && lowEnough) || _size == smallest)
            return;
    }
}

void TextLayout::fitOnOneLine(std::string_view text, int width)
{
    std::string line(text);
    std::ranges::replace(line, '\n', ' ');

    const int smallest = std::max(1, rounded(_size * SMALLEST_ON_ONE_LINE));
    while (_size > smallest && _font->widthOf(line, _size) > width)
        --_size;
    addLine(cutToFit(std::move(line), width));
}

std::string TextLayout::cutToFit(std::string line, int width) const
{
    if (_font->bytesThatFit(line, _size, width) < line.size()) {
        constexpr std::string_view ELLIPSIS = "…";
        line.resize(_font->bytesThatFit(line, _size, width - _font->widthOf(ELLIPSIS, _size)));
        line += ELLIPSIS;
    }
    return line;
}

void TextLayout::fitWhole(std::string_view text, Point box, int smallest)
{
    std::string whole(text);
    std::ranges::replace(whole, '\n', ' ');
    const int width = rounded(box.x);
    while (_size > smallest && _font->widthOf(whole, _size) > width)
        --_size;

    // Below the smallest size and behind an ellipsis go only texts that would leave the box even on
    // as many lines as it holds, which no real name does.
    const int lowest = std::min(_size, std::max(1, rounded(smallest * SMALLEST_ON_ONE_LINE)));
    // The last line needs no room for the gap below it.
    const auto room = [&] { return std::max(1, 1 + static_cast<int>(box.y - _size) / lineHeight()); };
    for (wrap(whole, width); lineCount() > room() && _size > lowest; wrap(whole, width))
        --_size;
    if (lineCount() > room()) {
        std::string last;
        for (auto line = _lines.begin() + room() - 1; line != _lines.end(); ++line)
            last += line->text;
        _lines.resize(room() - 1);
        addLine(cutToFit(std::move(last), width));
    }
}

std::string TextLayout::shownText() const
{
    std::string shown;
    for (const Line& line : _lines)
        shown += line.text;
    return shown;
}

void TextLayout::addLine(std::string_view text)
{
    _lines.push_back({std::string(text), _font->widthOf(text, _size)});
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

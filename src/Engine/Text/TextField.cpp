/*
 * Holds a text and its style and derives two caches from them on demand: the layout, then the
 * white picture rasterised from it. A change of text, style or box size drops both, and the next
 * query or draw rebuilds what it needs.
 */
#include "Engine/Text/TextField.h"

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/DrawList.h"

#include <cmath>

namespace zorvanek {

TextField::TextField(Point size, std::string text, const TextStyle& style) : Box(size), _text(std::move(text))
{
    setStyle(style);
}

void TextField::setText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    invalidate();
}

void TextField::setStyle(const TextStyle& style)
{
    _style = style;
    setTint(style.color);
    invalidate();
}

void TextField::invalidate()
{
    _layout.reset();
    _picture.reset();
}

const TextLayout& TextField::layout() const
{
    if (!_layout)
        _layout.emplace(_text, _style, boxSize());
    return *_layout;
}

void TextField::drawContent(DrawList& list, const DrawState& state) const
{
    if (!_picture) {
        // A long list pays only for the rows that scroll into view.
        if (!state.transform.apply(textBounds()).overlaps(state.clip))
            return;
        _picture.emplace(layout().rasterize());
    }

    // Between pixels the filter would blur the glyphs.
    DrawState placed = state;
    // The picture starts at the layout's bitmap origin, not at the box's corner, so that point is
    // transformed and rounded to replace the translation: 10.4 becomes 10.
    const Point corner = state.transform.apply(layout().bitmapOrigin());
    placed.transform.tx = std::round(corner.x);
    placed.transform.ty = std::round(corner.y);
    list.addTexture(placed, *_picture);
}

}  // namespace zorvanek

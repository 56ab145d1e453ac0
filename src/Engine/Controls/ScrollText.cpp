/*
 * Shows text as an item of a scrolling list and fits the item's height to it at each change.
 */
#include "Engine/Controls/ScrollText.h"

namespace zorvanek {

ScrollText::ScrollText(Point size, std::string text, const TextStyle& style)
    : ScrollContainer(size, {}),
      _field(addItem<TextField>(size, "", style.with(HAlign::Left).with(VAlign::Top).with(Overflow::Wrap)))
{
    setText(std::move(text));
}

void ScrollText::setText(std::string text)
{
    _field.setText(std::move(text));
    // Has to come between setting the text, which it measures, and arrange(), which takes the
    // scroll limit from the item's bounds.
    _field.setHeight(_field.textBounds().height);
    arrange();
}

}  // namespace zorvanek

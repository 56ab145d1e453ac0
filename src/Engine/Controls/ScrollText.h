#pragma once

#include "Engine/Controls/ScrollContainer.h"
#include "Engine/Text/TextField.h"

namespace zorvanek {

/// Wrapped text of any length, read from its top left corner through a scrolling window.
class ScrollText : public ScrollContainer {
public:
    ScrollText(Point size, std::string text, const TextStyle& style);

    const std::string& text() const { return _field.text(); }
    void setText(std::string text);

private:
    TextField& _field;
};

}  // namespace zorvanek

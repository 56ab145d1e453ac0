#pragma once

#include "Engine/Display/Box.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Text/TextLayout.h"

namespace zorvanek {

/// UTF-8 text in a box. Its colour is its tint, so recolouring is free; the text itself is rasterised
/// when it is first drawn after a change.
class TextField : public Box {
public:
    TextField(Point size, std::string text, const TextStyle& style);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    /// The style last given; tint() is the present colour.
    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);

    /// The part of the box, or beyond it, that the lines really take, in local units.
    Rect textBounds() const { return layout().extent(); }
    int lineCount() const { return layout().lineCount(); }
    int fontSize() const { return layout().fontSize(); }
    std::string shownText() const { return layout().shownText(); }
    std::vector<std::string> lines() const { return layout().lines(); }

protected:
    void resized() override { invalidate(); }
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    const TextLayout& layout() const;
    void invalidate();

    std::string _text;
    TextStyle _style;
    mutable std::optional<TextLayout> _layout;
    mutable std::optional<Texture> _picture;
};

}  // namespace zorvanek

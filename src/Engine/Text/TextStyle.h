#pragma once

#include "Engine/Graphics/Color.h"

#include <string_view>

namespace zorvanek {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// What happens to a text that is too long for its box.
enum class Overflow {
    Wrap,     ///< it wraps, and shows whole even where its lines reach beyond the box
    Shrink,   ///< it wraps between words only, in smaller type where that keeps it within the box
    OneLine,  ///< it stays on one line: a little smaller, then ending in "…"; for names that players type
};

struct TextStyle {
    std::string_view font;  ///< a name given to Font::add; the characters must outlive the style
    double size = 0;        ///< pixels to the em
    Color color = WHITE;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    Overflow overflow = Overflow::Wrap;

    constexpr TextStyle colored(Color value) const { return {font, size, value, hAlign, vAlign, overflow}; }
    constexpr TextStyle with(HAlign value) const { return {font, size, color, value, vAlign, overflow}; }
    constexpr TextStyle with(VAlign value) const { return {font, size, color, hAlign, value, overflow}; }
    constexpr TextStyle with(Overflow value) const { return {font, size, color, hAlign, vAlign, value}; }
};

}  // namespace zorvanek

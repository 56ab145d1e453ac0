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
    Whole,    ///< for names: on one line in type down to `smallest`, then on the lines the box holds, never
              ///< smaller; a text too long for all of them ends in "…" on the last
};

struct TextStyle {
    std::string_view font;  ///< a name given to Font::add; the characters must outlive the style
    double size = 0;        ///< pixels to the em
    Color color = WHITE;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    Overflow overflow = Overflow::Wrap;
    double smallest = 0;  ///< pixels to the em, for Overflow::Whole

    constexpr TextStyle colored(Color value) const { return changed(&TextStyle::color, value); }
    constexpr TextStyle with(HAlign value) const { return changed(&TextStyle::hAlign, value); }
    constexpr TextStyle with(VAlign value) const { return changed(&TextStyle::vAlign, value); }
    constexpr TextStyle with(Overflow value) const { return changed(&TextStyle::overflow, value); }
    /// Whole, and no smaller than `least`.
    constexpr TextStyle whole(double least) const
    {
        return changed(&TextStyle::overflow, Overflow::Whole).changed(&TextStyle::smallest, least);
    }

private:
    template <class T>
    constexpr TextStyle changed(T TextStyle::*field, T value) const
    {
        TextStyle copy = *this;
        copy.*field = value;
        return copy;
    }
};

}  // namespace zorvanek

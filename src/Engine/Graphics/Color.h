/*
 * Packs red, green and blue into one integer, eight bits each with red highest, and takes them
 * apart again so that colours can be combined channel by channel.
 */
#pragma once

#include <cstdint>

namespace zorvanek {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

constexpr int redOf(Color color)
{
    return static_cast<int>(color >> 16 & 0xFF);
}

constexpr int greenOf(Color color)
{
    return static_cast<int>(color >> 8 & 0xFF);
}

constexpr int blueOf(Color color)
{
    return static_cast<int>(color & 0xFF);
}

constexpr Color rgb(int red, int green, int blue)
{
    // Nothing is masked here, so a channel outside 0 to 255 would spill into its neighbours.
    return static_cast<Color>(red << 16 | green << 8 | blue);
}

/// One colour seen through the other.
constexpr Color multiply(Color a, Color b)
{
    // White has every bit set, so the AND yields the other colour without dividing.
    if (a == WHITE || b == WHITE)
        return a & b;
    return rgb(redOf(a) * redOf(b) / 255, greenOf(a) * greenOf(b) / 255, blueOf(a) * blueOf(b) / 255);
}

}  // namespace zorvanek

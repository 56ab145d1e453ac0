#pragma once

#include "Drawing/Geometry.h"

namespace zorvanek::art {

/// Straight (not premultiplied) channels from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    constexpr Color faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
};

constexpr Color rgb(int hex)
{
    return {(hex >> 16) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0, 1};
}

inline Color mix(const Color& from, const Color& to, double share)
{
    share = saturate(share);
    return {mix(from.red, to.red, share), mix(from.green, to.green, share), mix(from.blue, to.blue, share),
            mix(from.alpha, to.alpha, share)};
}

constexpr Color WHITE = rgb(0xFFFFFF);
constexpr Color BLACK = rgb(0x000000);
constexpr Color NAVY = rgb(0x080A2A);

/// One hue from its shadow to its highlight.
struct Palette {
    Color deep;
    Color body;
    Color pale;
};

constexpr Palette GREEN{rgb(0x074A55), rgb(0x3FD2B0), rgb(0xCFFFEC)};
constexpr Palette RED{rgb(0x560C4A), rgb(0xF04088), rgb(0xFFD0DE)};
constexpr Palette BLUE{rgb(0x1B1E7C), rgb(0x6079F6), rgb(0xD2E0FF)};
constexpr Palette YELLOW{rgb(0x6E400A), rgb(0xF8C034), rgb(0xFFF4C4)};
constexpr Palette GREY{rgb(0x2A2F4A), rgb(0x8892B2), rgb(0xD6DCEE)};
/// Whatever belongs to no team: menus, the empty board, effects.
constexpr Palette ICE{rgb(0x101A52), rgb(0x62A8F0), rgb(0xE2F4FF)};

}  // namespace zorvanek::art

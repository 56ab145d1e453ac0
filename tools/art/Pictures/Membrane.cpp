/*
 * Shades a cell point by point from the signed distance to its outline: a glow outside, tissue
 * inside, and a blend one pixel wide between them. Any shape with a distance function can be drawn
 * this way, and the round membrane just supplies that of a circle.
 */
#include "Pictures/Membrane.h"

namespace zorvanek::art {

namespace {

// Very nearly of length 1, so facingLamp stays close to the range from -1 to 1.
constexpr Point TO_LAMP{-0.64, -0.77};

/// 1 where the nearest edge faces the lamp and -1 where it faces away.
double facingLamp(const Outline& outline, Point point, double distance)
{
    // Measures how fast the distance grows towards the lamp. At the upper left of a circle a step
    // of 0.1 adds about 0.1, which gives 1.
    constexpr double STEP = 0.1;
    return (outline(point + TO_LAMP * STEP) - distance) / STEP;
}

Color tissue(const Palette& palette, const Membrane& membrane, double inside, double facing, double slope,
             double pixel)
{
    // 1 at the outline and about 0.37 at `depth` within it, so depth must be above zero.
    const double edge = std::exp(-inside / membrane.depth);
    // Light gathers on the far side, as it does in a drop of water.
    const double density = mix(membrane.density, 1, 0.7 * membrane.flush);
    const double light = mix(0.04 + edge * (0.98 - 0.2 * facing), 0.9 + 0.2 * slope, density);
    Color color = mix(palette.deep, palette.body, light + 0.06 * slope);
    color.alpha = mix(0.5 + 0.5 * edge, 1, density);

    const double skin = saturate((membrane.skin - inside) / pixel + 0.5);
    color = mix(color, mix(palette.body, palette.pale, 0.36 + 0.42 * facing), skin);

    // The glint lies just behind the skin, and only where the edge almost squarely faces the lamp.
    const double glint = bump(inside - 2.7 * membrane.skin, 1.2 * membrane.skin) * ease(0.72, 1, facing);
    color = mix(color, WHITE, 0.62 * glint);
    return mix(color, palette.pale, membrane.flush * (0.08 + 0.8 * edge));
}

}  // namespace

void drawMembrane(Canvas& canvas, Point half, const Outline& outline, const Palette& palette,
                  const Membrane& membrane)
{
    const double pixel = canvas.pixelSize();
    canvas.shade(half + Point{membrane.glow, membrane.glow}, [&](Point point) {
        const double distance = outline(point);
        if (distance >= membrane.glow)
            return Color{};
        const double nearness = saturate(1 - distance / membrane.glow);
        const Color glow = palette.body.faded(nearness * nearness * (0.42 + 0.3 * membrane.flush));
        if (distance >= pixel / 2)
            return glow;

        const double facing = membrane.lamp > 0 ? membrane.lamp * facingLamp(outline, point, distance) : 0;
        const double slope = membrane.lamp * dot(point, TO_LAMP) / half.x;
        // The weight is 0 half a pixel outside, 0.5 on the outline and 1 half a pixel inside.
        // Deeper in it exceeds 1, so this relies on mix to limit it.
        return mix(glow, tissue(palette, membrane, std::max(-distance, 0.0), facing, slope, pixel),
                   0.5 - distance / pixel);
    });
}

void drawRoundMembrane(Canvas& canvas, double radius, const Palette& palette, const Membrane& membrane)
{
    drawMembrane(
        canvas, {radius, radius}, [=](Point point) { return length(point) - radius; }, palette, membrane);
}

}  // namespace zorvanek::art

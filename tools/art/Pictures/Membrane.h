#pragma once

#include "Drawing/Canvas.h"

namespace zorvanek::art {

/// The signed distance from a point to an outline: negative inside.
using Outline = std::function<double(Point)>;

/// How light passes through a cell.
struct Membrane {
    /// From 0, clear with a luminous edge, to 1, solid colour.
    double density = 0;
    /// How far the light spills outside.
    double glow = 4;
    /// How deep the luminous edge reaches.
    double depth = 3;
    /// The width of the bright skin.
    double skin = 1.1;
    /// The strength of the lamp at the top left. Pictures that the game turns have none.
    double lamp = 1;
    /// From 0, at rest, to 1, flushed with light.
    double flush = 0;
};

/// Fills an outline, which lies within `half` of the origin, with living tissue.
void drawMembrane(Canvas& canvas, Point half, const Outline& outline, const Palette& palette,
                  const Membrane& membrane);
void drawRoundMembrane(Canvas& canvas, double radius, const Palette& palette, const Membrane& membrane);

}  // namespace zorvanek::art

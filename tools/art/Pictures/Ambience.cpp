#include "Pictures/Catalogue.h"

namespace zorvanek::art {

namespace {

constexpr int LOADER_FRAMES = 36;
/// The background draws its circles up to three times as large, and software OpenGL pays for every pixel.
constexpr int CIRCLE_SIDE = 160;

/// Four beads chase each other around a breathing cell.
void drawLoader(Canvas& canvas, double time)
{
    constexpr double ORBIT = 36;
    canvas.circle({}, ORBIT).stroke(ICE.body.faded(0.16), 1.2);
    canvas.placed({.scale = 1.05 + 0.07 * std::sin(time * TURN)}, [&] {
        drawRoundMembrane(canvas, 16, ICE, {.density = 0.06, .glow = 7});
        canvas.halo({}, 12, ICE.body);
        canvas.circle({}, 4.6).fill(ICE.pale);
    });
    for (int i = 0; i < std::ssize(TEAMS); ++i) {
        const double phase = (time - 0.19 * i) * TURN;
        const double angle = phase - 0.3 * std::sin(phase) - TURN / 4;
        canvas.placed({polar(ORBIT, angle), 0.74}, [&] { drawCell(canvas, TEAMS[i], A_CELL); });
    }
}

/// A cell far out of focus: a faint disc that brightens towards its soft edge.
Picture blurredCell(const char* name, const Color& color)
{
    return {name, {CIRCLE_SIDE, CIRCLE_SIDE}, [=](Canvas& canvas) {
                constexpr double RADIUS = CIRCLE_SIDE / 2.0;
                canvas.shade({RADIUS, RADIUS}, [&](Point point) {
                    const double outward = length(point) / RADIUS;
                    return color.faded(ease(1, 0.8, outward) * mix(0.55, 1, ease(0.35, 0.85, outward)));
                });
            }};
}

}  // namespace

void addLoader(Album& album)
{
    album.addClip("Loader_", {100, 100}, LOADER_FRAMES, drawLoader);
}

Picture lightCircle()
{
    return blurredCell("LightCircle", rgb(0x4C8CF0).faded(0.12));
}

Picture darkCircle()
{
    return blurredCell("DarkCircle", rgb(0x5030C8).faded(0.15));
}

}  // namespace zorvanek::art

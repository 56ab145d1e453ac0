/*
 * Draws two splash pictures, each with a round motif above a headline and a byline. The closures
 * refer to the sources, which must outlive the rendering of the album.
 */
#include "Pictures/Catalogue.h"

namespace zorvanek::art {

namespace {

constexpr Size SPLASH{320, 300};
// Raises the motif to make room for the caption. The eyepiece's longest ticks reach 92, so they
// span from -144 to 40, inside the top edge at -150 and above the headline at 76.
constexpr Point MARK_CENTRE{0, -52};

struct Caption {
    const char* headline;
    double headlineSize;
    const char* byline;
    Color accent;
};

void drawCaption(Canvas& canvas, const Sources& sources, const Caption& caption)
{
    sources.light.trace(canvas, caption.headline, {0, 76}, caption.headlineSize, caption.headlineSize / 6)
        .fill(WHITE, 0.3);
    sources.bold.trace(canvas, caption.byline, {0, 120}, 17, 4.5).fill(caption.accent);
}

/// A cell caught dividing, in the eyepiece of a microscope.
void drawEyepiece(Canvas& canvas)
{
    canvas.circle({}, 84).stroke(ICE.pale.faded(0.85), 2);
    canvas.around(48, [&] { canvas.line({{75, 0}, {78, 0}}).stroke(ICE.body.faded(0.6), 1); });
    canvas.around(4, [&] { canvas.line({{70, 0}, {92, 0}}).stroke(ICE.pale, 2); });

    constexpr Point POLE{21, -18};
    // The centres are about 55 apart, so two circles of radius 26 would not quite touch. Fusing
    // their distances draws out the neck between them.
    const auto outline = [=](Point point) {
        return fuse(length(point - POLE), length(point + POLE), 26) - 26;
    };
    drawMembrane(canvas, {52, 52}, outline, GREEN, {.density = 0.06, .glow = 14, .depth = 6, .skin = 2});
    for (const double side : {-1.0, 1.0}) {
        canvas.halo(POLE * side, 19, GREEN.body);
        canvas.circle(POLE * side, 7.5).fill(GREEN.pale);
    }
}

/// Florets set at the golden angle.
void drawSeedHead(Canvas& canvas)
{
    constexpr int FLORETS = 144;
    // About 0.38 of a turn, or 137.5 degrees.
    constexpr double GOLDEN_ANGLE = TURN * (2 - std::numbers::phi);
    canvas.halo({}, 96, RED.body.faded(0.35));
    for (int i = 1; i <= FLORETS; ++i) {
        // The square root gives all florets an equal share of the area: number 36 of 144 sits at
        // half the radius, with a quarter of the florets within it.
        const double outward = std::sqrt(static_cast<double>(i) / FLORETS);
        // Reaches full yellow at 0.45 of the radius, then turns red between 0.475 and 0.975.
        const Color color = mix(mix(YELLOW.pale, YELLOW.body, outward * 2.2), RED.body, outward * 2 - 0.95);
        canvas.circle(polar(84 * outward, i * GOLDEN_ANGLE), 1.6 + 3.4 * swell(outward * outward * 0.8 + 0.1))
            .fill(color);
    }
}

}  // namespace

void addSplashes(Album& album, const Sources& sources)
{
    album.add("Splash_KXG", SPLASH, [&](Canvas& canvas) {
        canvas.placed({MARK_CENTRE}, [&] { drawEyepiece(canvas); });
        drawCaption(canvas, sources, {"ZORVANEK", 46, "LIFE UNDER THE LENS", GREEN.body});
    });
    album.add("Splash_Tavimor", SPLASH, [&](Canvas& canvas) {
        canvas.placed({MARK_CENTRE}, [&] { drawSeedHead(canvas); });
        drawCaption(canvas, sources, {"A GAME OF CELLS", 29, "AND CHAIN REACTIONS", YELLOW.body});
    });
}

}  // namespace zorvanek::art

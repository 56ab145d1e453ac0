/*
 * Draws the parts of the interface that are neither icons nor cells in play: stretchable panels,
 * frames, knobs, page marks, light effects and the marks of the campaign map. Most shapes are
 * sized so that their outer edge or their glow ends just at the frame, so a change of radius,
 * stroke or glow has to be weighed against the picture's size. The closures run when the album is
 * rendered, and so copy the local values they need.
 */
#include "Pictures/Catalogue.h"

namespace zorvanek::art {

namespace {

constexpr Color PANEL = rgb(0x222245);

void addNineSlices(Album& album)
{
    constexpr Size SIZE{60, 60};
    // Panels keep 20 texture pixels of corner in both sets, which at double resolution is only 10 of these.
    constexpr double CORNER = 9;
    const auto addPanel = [&](const char* name, const Color& color) {
        // The inner closure copies the colour, as it is called after addPanel has gone.
        album.add(name, SIZE, [=](Canvas& canvas) { canvas.roundedBox({}, {30, 30}, CORNER).fill(color); });
    };
    addPanel("scale9", PANEL);
    addPanel("scale9_White", WHITE);
    addPanel("scale9_black", BLACK);
    album.add("scale9_outline", SIZE, [](Canvas& canvas) {
        // A stroke of 3 centred on 28.5 covers 27 to 30, so it ends at the frame. Taking 1.5 off
        // the corner as well gives its outer curve the same radius of 9 as the filled panels.
        canvas.roundedBox({}, {28.5, 28.5}, CORNER - 1.5).stroke(WHITE, 3);
    });
}

/// Lies over a plain bar of colour and under a white number, so it is square-cornered smoked glass.
void drawPercentFrame(Canvas& canvas)
{
    canvas.roundedBox({}, {60, 20}, 2)
        .fill(Paint::linear({0, -20}, {0, 20}, {{0, PANEL.faded(0.12)}, {1, PANEL.faded(0.5)}}));
    // Centred 1 inside the edge, so the full width of the stroke stays in the picture.
    canvas.roundedBox({}, {59, 19}, 1.5).stroke(rgb(0x565C94), 2);
}

void drawCampaignNode(Canvas& canvas)
{
    constexpr double RADIUS = 65;
    // Opaque, because the map's paths run in under it.
    canvas.circle({}, RADIUS - 1).fill(NAVY);
    // The radius of 65 and the glow of 10 add up to 75, half the picture's side.
    drawRoundMembrane(canvas, RADIUS, {rgb(0x0C2A58), rgb(0x3FC4C8), GREEN.pale},
                      {.glow = 10, .depth = 8, .skin = 2.4});
    constexpr int VESICLES = 14;
    // Each vesicle keeps to the first 0.7 of its own fourteenth of the circle. Neighbours thus
    // look scattered but never come closer than 0.3 of a share in angle.
    for (int i = 0; i < VESICLES; ++i) {
        canvas
            .circle(polar(mix(47, 55, scatter(i, 6)), TURN * (i + 0.7 * scatter(i, 7)) / VESICLES),
                    mix(0.9, 2.6, scatter(i, 8)))
            .fill(GREEN.pale.faded(0.22));
    }
}

void addDifficultyPips(Album& album)
{
    constexpr Size SIZE{32, 32};
    // With the glow of 5 on a won pip this fills half of the 32 frame. The empty pip's stroke,
    // centred at 10, ends at 10.9, so both look the same size.
    constexpr double RADIUS = 11;
    album.add("Zorvanek_DifficultyCell", SIZE, [](Canvas& canvas) {
        canvas.circle({}, RADIUS - 1).fill(NAVY);
        canvas.circle({}, RADIUS - 1).stroke(rgb(0x7F93C4), 1.8);
    });
    // Appends the difficulty to the empty pip's name, as in Zorvanek_DifficultyCell_Easy.
    const auto addWon = [&](const std::string& difficulty, const Palette& palette) {
        album.add("Zorvanek_DifficultyCell_" + difficulty, SIZE, [=](Canvas& canvas) {
            drawRoundMembrane(canvas, RADIUS, palette, {.density = 0.9, .glow = 5});
            canvas.star(5, 5.6, 2.6).fill(WHITE, 0.5);
        });
    };
    addWon("Easy", GREEN);
    addWon("Med", YELLOW);
    addWon("Hard", RED);
}

}  // namespace

void addWidgets(Album& album, const Sources& sources)
{
    addNineSlices(album);
    album.add("PercentFrame", {120, 40}, drawPercentFrame);
    album.add("SliderKnob", {30, 30}, [](Canvas& canvas) {
        drawRoundMembrane(canvas, 13, GREEN, {.density = 0.9, .glow = 2});
        canvas.circle({}, 4.2).fill(WHITE);
    });
    album.add("Indicator", {44, 24}, [](Canvas& canvas) {
        canvas.glowing(GREEN.body, 6, [&] {
            // y grows downwards, so the triangle points down.
            canvas.polygon({{-11, -4.5}, {11, -4.5}, {0, 4.5}}).fill(mix(GREEN.body, GREEN.pale, 0.4), 1.5);
        });
    });
    // Refers to the sources, which must outlive the rendering of the album.
    album.add("Arrow", {60, 48}, [&](Canvas& canvas) {
        canvas.glowing(ICE.body, 7, [&] { sources.icons.draw(canvas, "pointer", WHITE); });
    });
    album.add("Page_Mark", {18, 18}, [](Canvas& canvas) { canvas.circle({}, 4).fill(WHITE.faded(0.3)); });
    album.add("Selected_Page_Mark", {18, 18}, [](Canvas& canvas) {
        canvas.halo({}, 9, GREEN.body);
        canvas.circle({}, 4.6).fill(WHITE);
    });
    album.add("PlayerCounter", SQUARE, [](Canvas& canvas) {
        // Takes its radius from the level-one cell, so that it follows if the form of that cell
        // changes.
        canvas.circle({}, formOf(A_CELL).half).fill(WHITE.faded(0.07));
        canvas.circle({}, formOf(A_CELL).half).stroke(WHITE.faded(0.5), 1.8);
    });
    album.add("Spark", {32, 32}, [](Canvas& canvas) {
        canvas.halo({}, 16, WHITE.faded(0.6));
        canvas.circle({}, 4.5).fill(WHITE);
    });
    album.add("Halo", {128, 128}, [](Canvas& canvas) { canvas.halo({}, 64, WHITE); });
    album.add("Particle", {16, 16}, [](Canvas& canvas) {
        // A tiny bubble: a bright point would turn the background into a night sky.
        const Color water = mix(ICE.body, ICE.pale, 0.15);
        canvas.halo({}, 8, water.faded(0.45));
        canvas.circle({}, 4.4).stroke(
            Paint::linear({-3, -3}, {4, 4}, {{0, mix(water, WHITE, 0.3).faded(0.6)}, {1, water.faded(0.2)}}),
            1.1);
    });
}

void addCampaignMarks(Album& album)
{
    album.add("Cell_Small", {150, 150}, drawCampaignNode);
    addDifficultyPips(album);
}

}  // namespace zorvanek::art

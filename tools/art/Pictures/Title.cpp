#include "Pictures/Catalogue.h"

namespace zorvanek::art {

namespace {

// The menu lays the letters out with a gap between them, except that the first three overlap by that gap.
// The margins of each picture even this out.
constexpr int MENU_GAP = 13;
constexpr int MARGIN = 7;
constexpr int WIDE_MARGIN = MARGIN + MENU_GAP;

// The menu raises the symbol by a quarter of its height. With these frames it shares the letters'
// middle line, and that line crosses the centre of the bubble.
constexpr int LETTER_FRAME_HEIGHT = 94;
constexpr Size SYMBOL_FRAME{100, 130};
constexpr double SYMBOL_DROP = LETTER_FRAME_HEIGHT / 2.0 - SYMBOL_FRAME.height / 4.0;

struct Letter {
    char letter;
    int inkWidth;
    int leftMargin = MARGIN;
    int rightMargin = MARGIN;
};

constexpr Letter LETTERS[] = {{'Z', 48, MARGIN, WIDE_MARGIN - 2},
                              {'o', 64, WIDE_MARGIN - 2, WIDE_MARGIN},
                              {'r', 44, WIDE_MARGIN, MARGIN - 2},
                              {'v', 54, MARGIN - 2, MARGIN - 2},
                              {'n', 50},
                              {'e', 44},
                              {'k', 44}};

/// A three-lobed cell that stands in for the letter A.
void drawSymbol(Canvas& canvas)
{
    const auto outline = [](Point point) {
        const Point mirrored{std::abs(point.x), point.y};
        const double legs = segmentDistance(mirrored, {0, -27}, {27, 24}) - 13;
        return fuse(legs, length(point - Point{0, 2}) - 21, 7);
    };
    drawMembrane(canvas, {42, 42}, outline, GREEN, {.density = 0.12, .glow = 9, .depth = 5, .skin = 2});
    canvas.halo({0, 1}, 19, GREEN.body);
    canvas.circle({0, 1}, 8).fill(Paint::radial({0, 1}, 9, {{0, WHITE}, {1, GREEN.pale}}));
    for (const Point vesicle : {Point{0, -25}, Point{-25, 22}, Point{25, 22}})
        canvas.circle(vesicle, 2.6).fill(GREEN.pale.faded(0.75));
}

constexpr Size BUBBLE{820, 520};

/// An amoeba wide enough for the title word.
double bubbleOutline(Point point)
{
    constexpr Point RADII{372, 222};
    const Point unit{point.x / RADII.x, point.y / RADII.y};
    const double radius = std::max(length(unit), 0.01);
    const double angle = std::atan2(unit.y, unit.x);
    const double edge = 1 + 0.032 * std::sin(3 * angle + 0.9) + 0.022 * std::sin(5 * angle + 2.6);
    const double steepness = std::max(length({unit.x / RADII.x, unit.y / RADII.y}) / radius, 1 / RADII.x);
    return (radius - edge) / steepness;
}

void drawCytoplasm(Canvas& canvas)
{
    canvas.shade({BUBBLE.width / 2.0, BUBBLE.height / 2.0}, [](Point point) {
        const double distance = bubbleOutline(point);
        const double across = saturate(0.5 + (point.x + point.y) / 900);
        const Color hue = across < 0.55 ? mix(GREEN.body, BLUE.body, across / 0.55)
                                        : mix(BLUE.body, RED.body, (across - 0.55) / 0.55);
        if (distance > 0)
            return hue.faded(0.26 * std::pow(saturate(1 - distance / 24), 3) +
                             0.74 * saturate(1 - distance * 2));
        const double skin = saturate((distance + 2.2) * 2);
        const double innerSkin = bump(distance + 9, 1.1);
        const double opacity = 0.07 + 0.36 * std::exp(distance / 13) + 0.16 * std::exp(distance / 55);
        return mix(hue.faded(opacity + 0.22 * innerSkin), mix(hue, WHITE, 0.5 - 0.4 * across), skin);
    });
}

void drawBubble(Canvas& canvas)
{
    drawCytoplasm(canvas);

    for (int i = 0; i < 150; ++i) {
        const Point mote{mix(-380, 380, scatter(i, 11)), mix(-230, 230, scatter(i, 12))};
        if (bubbleOutline(mote) > -22 || std::abs(mote.y) < 52)
            continue;
        const double size = std::pow(scatter(i, 13), 3);
        canvas.circle(mote, 0.8 + 2 * size).fill(ICE.pale.faded(0.3 - 0.2 * size));
        if (size > 0.35)
            canvas.circle(mote, 9 * size).stroke(ICE.body.faded(0.22), 1);
    }

    struct Inhabitant {
        int team;
        double level;
        Placement placement;
        double opacity;
    };
    constexpr Inhabitant INHABITANTS[] = {
        {0, B_CELL, {{-168, -118}, 1.75}, 0.95},     {0, A_CELL, {{-226, -92}, 1.1}, 0.8},
        {0, A_CELL, {{-118, -152}, 0.85}, 0.6},      {2, C_CELL, {{96, -138}, 1.25, 0.3}, 0.85},
        {2, A_CELL, {{146, -110}, 0.9}, 0.65},       {3, A_CELL, {{246, -96}, 0.8}, 0.5},
        {1, B_CELL, {{168, 122}, 1.45, 0.35}, 0.95}, {1, A_CELL, {{220, 96}, 0.95, 0.35}, 0.7},
        {3, B_CELL, {{-62, 146}, 1.1}, 0.85},        {3, A_CELL, {{-20, 122}, 0.8}, 0.6}};
    for (const Inhabitant& cell : INHABITANTS) {
        canvas.faded(cell.opacity, [&] {
            canvas.placed(cell.placement, [&] { drawCell(canvas, TEAMS[cell.team], cell.level); });
        });
    }
    canvas.faded(0.75, [&] { canvas.placed({{-212, 108}, 1.1, 0.3}, [&] { drawVirus(canvas, TEAMS[2]); }); });
}

}  // namespace

void addTitle(Album& album, const Sources& sources)
{
    for (const Letter& letter : LETTERS) {
        const Size frame{letter.leftMargin + letter.inkWidth + letter.rightMargin, LETTER_FRAME_HEIGHT};
        album.add(std::string("Title_") + letter.letter, frame, [&](Canvas& canvas) {
            canvas.glowing(ICE.body, 6, [&] {
                canvas.placed({{(letter.leftMargin - letter.rightMargin) / 2.0, 0}}, [&] {
                    sources.icons.draw(canvas, std::string("letter-") + letter.letter,
                                       Paint::linear({0, -10}, {0, 36}, {{0, WHITE}, {1, rgb(0xB4DCFF)}}));
                });
            });
        });
    }
    album.add("Title_Symbol", SYMBOL_FRAME, [](Canvas& canvas) {
        canvas.placed({{0, SYMBOL_DROP - 2}}, [&] { drawSymbol(canvas); });
    });
}

Picture titleBubble()
{
    return {"Zorvanek_Bubble", BUBBLE, drawBubble};
}

Picture applicationIcon()
{
    return {"Icon", {128, 128}, [](Canvas& canvas) {
                canvas.roundedBox({}, {60, 60}, 26)
                    .fill(Paint::linear({-50, -60}, {50, 60}, {{0, rgb(0x18226A)}, {1, NAVY}}));
                canvas.roundedBox({}, {59.5, 59.5}, 25.5).stroke(ICE.body.faded(0.3), 1);
                canvas.placed({{0, -1}, 1.08}, [&] { drawSymbol(canvas); });
            }};
}

}  // namespace zorvanek::art

/*
 * Draws the title's letters and symbol, the great bubble behind them and the application's icon.
 * The letters and the symbol go into an album, while the other two are returned as pictures for
 * the caller to render and write on its own. The bubble is painted from back to front: hairs,
 * cytoplasm, motes, then the cells and a virus. Its hairs and its body take their shape from the
 * same edge function, so they stay joined when that changes.
 */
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
constexpr Size SYMBOL_FRAME{94, 130};
// 47 - 32.5 = 14.5 below the centre of the symbol's frame.
constexpr double SYMBOL_DROP = LETTER_FRAME_HEIGHT / 2.0 - SYMBOL_FRAME.height / 4.0;

struct Letter {
    char letter;
    int inkWidth;
    int leftMargin = MARGIN;
    int rightMargin = MARGIN;
};

// Plain neighbours have 7 + 13 + 7 = 27 between their ink. Where the frames overlap, 20 - 13 + 20
// gives the same 27. The pairs Zo, rv and vn are drawn 4 closer, to 23. A change to one margin
// needs its neighbour checked as well.
constexpr Letter LETTERS[] = {{'Z', 48, MARGIN, WIDE_MARGIN - 2},
                              {'o', 64, WIDE_MARGIN - 2, WIDE_MARGIN},
                              {'r', 44, WIDE_MARGIN, MARGIN - 2},
                              {'v', 54, MARGIN - 2, MARGIN - 4},
                              {'n', 50},
                              {'e', 44},
                              {'k', 44}};

/// A three-lobed cell that stands in for the letter A.
void drawSymbol(Canvas& canvas)
{
    // Folding x makes one slanted leg serve for both sides.
    const auto outline = [](Point point) {
        const Point mirrored{std::abs(point.x), point.y};
        const double legs = segmentDistance(mirrored, {0, -27}, {27, 24}) - 13;
        // Fuses the legs with a disc of radius 21, which fills the space between them and forms
        // the body.
        return fuse(legs, length(point - Point{0, 2}) - 21, 7);
    };
    drawMembrane(canvas, {42, 42}, outline, GREEN, {.density = 0.2, .glow = 7, .depth = 5, .skin = 2});
    canvas.halo({0, 1}, 19, GREEN.body);
    canvas.circle({0, 1}, 8).fill(Paint::radial({0, 1}, 9, {{0, WHITE}, {1, GREEN.pale}}));
    for (const Point vesicle : {Point{0, -25}, Point{-25, 22}, Point{25, 22}})
        canvas.circle(vesicle, 2.6).fill(GREEN.pale.faded(0.75));
}

constexpr Size BUBBLE{820, 520};

constexpr Point BUBBLE_RADII{366, 214};

/// How far the edge of the bubble lies from its centre, as a share of the plain ellipse.
double bubbleEdge(double angle)
{
    // Strays at most 0.032 from 1. The angle is multiplied by whole numbers so that the curve
    // meets itself after a full turn.
    return 1 + 0.018 * std::sin(3 * angle + 3) - 0.014 * std::cos(4 * angle + 0.6);
}

double bubbleOutline(Point point)
{
    // Squeezes the ellipse to a unit circle, then divides by the local steepness to get back to
    // canvas units. Leaving the ripple aside, the point {380, 0} has a radius of 1.038 and a
    // steepness of 1/366, which gives 14, its true distance from the edge at 366.
    const Point unit{point.x / BUBBLE_RADII.x, point.y / BUBBLE_RADII.y};
    // The lower limit here and the one on the steepness prevent a division by zero at the centre.
    const double radius = std::max(length(unit), 0.01);
    const double steepness = length({unit.x / BUBBLE_RADII.x, unit.y / BUBBLE_RADII.y}) / radius;
    return (radius - bubbleEdge(std::atan2(unit.y, unit.x))) / std::max(steepness, 1 / BUBBLE_RADII.x);
}

Color bubbleHue(Point point)
{
    // Runs from the upper left to the lower right. Blue comes at 0.55, and the last stretch ends
    // at 0.45 / 0.55, so red is never reached in full.
    const double across = saturate(0.5 + (point.x + point.y) / 900);
    return across < 0.55 ? mix(GREEN.body, BLUE.body, across / 0.55)
                         : mix(BLUE.body, RED.body, (across - 0.55) / 0.55);
}

/// A fringe of hairs, caught beating in waves.
void drawCilia(Canvas& canvas)
{
    constexpr int HAIRS = 260;
    const auto onEdge = [](double angle) {
        const Point unit = polar(bubbleEdge(angle), angle);
        return Point{unit.x * BUBBLE_RADII.x, unit.y * BUBBLE_RADII.y};
    };
    for (int i = 0; i < HAIRS; ++i) {
        const double angle = TURN * i / HAIRS;
        const Point root = onEdge(angle);
        // A small step along the edge gives its direction. Angles grow clockwise on screen, so at
        // the rightmost point the step leads down and {along.y, -along.x} points right, away from
        // the bubble.
        const Point step = onEdge(angle + 0.01) - root;
        const Point along = step * (1 / length(step));
        const Point outward{along.y, -along.x};
        // Thirteen waves run around the edge, a whole number so that the last joins the first.
        // Length and lean are a quarter wave out of step, which makes the fringe seem to beat.
        const double reach = 19 + 5 * std::cos(13 * angle) + 3 * scatter(i, 14);
        const double lean = 6 + 8 * std::sin(13 * angle);
        std::vector<Point> hair;
        // The lean grows with the square of the share, so a hair leaves the edge upright and bends
        // towards its tip.
        for (const double share : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0})
            hair.push_back(root + outward * (reach * share) + along * (lean * share * share));
        const Color hue = mix(bubbleHue(root), WHITE, 0.15);
        canvas.line(hair).stroke(
            Paint::linear(root, hair.back(), {{0, hue.faded(0.75)}, {1, hue.faded(0.05)}}), 1.1);
    }
}

void drawCytoplasm(Canvas& canvas)
{
    canvas.shade({BUBBLE.width / 2.0, BUBBLE.height / 2.0}, [](Point point) {
        const double distance = bubbleOutline(point);
        const Color hue = bubbleHue(point);
        // The first term is a glow that dies out over 32 units. The second vanishes within half a
        // unit and softens the rim.
        if (distance > 0)
            return hue.faded(0.3 * std::pow(saturate(1 - distance / 32), 3) +
                             0.7 * saturate(1 - distance * 2));
        // The bright skin begins 2.4 inside the edge and is full from 1.9 outwards; a fainter line
        // follows 9 inside.
        const double skin = saturate((distance + 2.4) * 2);
        const double innerSkin = bump(distance + 9, 1.1);
        // Falls from 0.67 at the edge to about 0.07 in the middle, so the board of letters has a
        // clear ground.
        const double opacity = 0.07 + 0.42 * std::exp(distance / 13) + 0.18 * std::exp(distance / 55);
        return mix(hue.faded(opacity + 0.22 * innerSkin), mix(hue, WHITE, 0.3 - (point.x + point.y) / 2200),
                   skin);
    });
}

void drawBubble(Canvas& canvas)
{
    drawCilia(canvas);
    drawCytoplasm(canvas);

    for (int i = 0; i < 150; ++i) {
        const Point mote{mix(-380, 380, scatter(i, 11)), mix(-230, 230, scatter(i, 12))};
        // Keeps motes 22 clear of the edge and out of the band where the title stands: its letter
        // frames reach 47 either side of the middle line. Fewer than 150 motes are therefore
        // drawn.
        if (bubbleOutline(mote) > -22 || std::abs(mote.y) < 52)
            continue;
        // Cubing makes large motes rare: 0.5 becomes 0.125, and only values above about 0.7 earn a
        // ring.
        const double size = std::pow(scatter(i, 13), 3);
        canvas.circle(mote, 0.8 + 2 * size).fill(ICE.pale.faded(0.3 - 0.2 * size));
        if (size > 0.35)
            canvas.circle(mote, 9 * size).stroke(ICE.body.faded(0.22), 1);
    }

    // The team is an index into TEAMS, and the placement holds the position, scale and turn.
    struct Inhabitant {
        int team;
        double level;
        Placement placement;
        double opacity;
    };
    constexpr Inhabitant INHABITANTS[] = {
        {0, B_CELL, {{-168, -118}, 1.75}, 0.95},     {0, A_CELL, {{-226, -92}, 1.1}, 0.8},
        {0, A_CELL, {{-118, -152}, 0.85}, 0.6},      {2, C_CELL, {{96, -138}, 1.25, 0.3}, 0.85},
        {2, A_CELL, {{146, -110}, 0.9}, 0.65},       {3, A_CELL, {{246, -96}, 0.8}, 0.8},
        {1, B_CELL, {{168, 122}, 1.45, 0.35}, 0.95}, {1, A_CELL, {{220, 96}, 0.95, 0.35}, 0.7},
        {3, B_CELL, {{-62, 146}, 1.1}, 1},           {3, A_CELL, {{-20, 122}, 0.8}, 0.85}};
    for (const Inhabitant& cell : INHABITANTS) {
        canvas.faded(cell.opacity, [&] {
            canvas.placed(cell.placement, [&] { drawCell(canvas, TEAMS[cell.team], cell.level); });
        });
    }
    canvas.faded(0.75, [&] {
        canvas.placed({{-212, 108}, 1.35, 0.3}, [&] { drawVirus(canvas, TEAMS[2]); });
    });
}

}  // namespace

void addTitle(Album& album, const Sources& sources)
{
    for (const Letter& letter : LETTERS) {
        const Size frame{letter.leftMargin + letter.inkWidth + letter.rightMargin, LETTER_FRAME_HEIGHT};
        album.add(std::string("Title_") + letter.letter, frame, [&](Canvas& canvas) {
            canvas.glowing(ICE.body, 6, [&] {
                // Centres the ink between unequal margins. For Z, with 7 on the left and 18 on the
                // right, the shift is -5.5.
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
    // Shares the name Icon with the achievement picture. They do not meet, because this one is
    // written as a file of its own and the other goes into an atlas.
    return {"Icon", {128, 128}, [](Canvas& canvas) {
                canvas.roundedBox({}, {60, 60}, 26)
                    .fill(Paint::linear({-50, -60}, {50, 60}, {{0, rgb(0x18226A)}, {1, NAVY}}));
                canvas.roundedBox({}, {59.5, 59.5}, 25.5).stroke(ICE.body.faded(0.3), 1);
                canvas.placed({{-9, -9}, 2.1}, [&] { drawCell(canvas, TEAMS[0], B_CELL); });
                canvas.placed({{33, 32}, 1.6}, [&] { drawCell(canvas, TEAMS[1], A_CELL); });
                canvas.placed({{42, -1}, 0.95}, [&] { drawCell(canvas, TEAMS[2], A_CELL); });
                canvas.placed({{-1, 42}, 0.95}, [&] { drawCell(canvas, TEAMS[3], A_CELL); });
            }};
}

}  // namespace zorvanek::art

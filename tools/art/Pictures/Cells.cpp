/*
 * Draws the cells and viruses and registers their still pictures. A cell's level is a real number
 * from 1 to 4: tables hold one value per whole level, and `at` blends between them, so the clips
 * can show a cell halfway between stages. drawCell takes shape and membrane from formOf and then
 * lays the contents on top. The stills are registered as functions that hold copies of the team,
 * in normal, small and, for Green, enlarged sizes.
 */
#include "Pictures/Catalogue.h"

#include <fmt/core.h>

namespace zorvanek::art {

namespace {

constexpr int SMALL_SIDE = PITCH / 2;
/// Previews overlap their pictures by a tenth.
constexpr double SMALL_SCALE = 0.45;
constexpr int BIG_SIDE = 150;

using ByLevel = std::array<double, 4>;

double at(double level, const ByLevel& values)
{
    // The limit of 2 keeps `lower + 1` inside the table: level 4 takes entries 2 and 3 with a
    // weight of 1. For level 2.5, the values 5.4 and 5.6 give 5.5.
    const int lower = std::clamp(static_cast<int>(level) - 1, 0, 2);
    return mix(values[lower], values[lower + 1], level - 1 - lower);
}

void drawNucleus(Canvas& canvas, const Team& team, double level)
{
    const Palette& palette = team.palette;
    const double radius = at(level, {3.3, 5.4, 5.6, 5.2});
    // Without a mark the nucleus is a plain disc. Its opacity table makes it invisible at levels 1
    // and 4, and it fades in and out between the stages.
    if (team.mark == Mark::None) {
        canvas.circle({}, radius * 0.85)
            .fill(mix(palette.body, palette.pale, 0.2).faded(at(level, {0, 1, 1, 0})));
        return;
    }
    canvas.halo({}, radius * 2.3, palette.body.faded(at(level, {0, 1, 1, 0})));
    drawMark(canvas, team.mark, radius,
             Paint::radial({}, radius * 1.15,
                           {{0, WHITE},
                            {0.45, palette.pale},
                            {1, mix(palette.pale, palette.body, at(level, {0, 0.4, 0.4, 0.1}))}}));
}

void drawVesicles(Canvas& canvas, const Palette& palette)
{
    canvas.around(4, [&] {
        canvas.circle(polar(9.8, degrees(28)), 0.95).fill(palette.pale.faded(0.42));
        canvas.circle(polar(10.4, degrees(52)), 0.6).fill(palette.pale.faded(0.3));
    });
}

void drawOrganelles(Canvas& canvas, const Palette& palette)
{
    const Color light = mix(palette.body, palette.pale, 0.4);
    canvas.around(4, [&] {
        // Turned by -45 degrees, the long side lies across the diagonal on which the capsule sits.
        canvas.placed({{9.3, 9.3}, 1, degrees(-45)}, [&] {
            canvas.roundedBox({}, {4.3, 2.2}, 2.2).fill(light);
            canvas.line({{-2.3, 0}, {-1.15, -0.7}, {0, 0.7}, {1.15, -0.7}, {2.3, 0}})
                .stroke(palette.deep.faded(0.55), 0.6);
        });
        canvas.circle({12, 0}, 1.15).fill(light.faded(0.8));
    });
}

/// The packed tissue of a Wall.
void drawHoneycomb(Canvas& canvas, const Team& team)
{
    constexpr double SPACING = 12.6;
    const Palette& palette = team.palette;
    // The grid is larger than the tissue, so the clip cuts cells at the edge and leaves no empty
    // border.
    canvas.roundedBox({}, {18.4, 18.4}, 2.6).clipped([&] {
        for (int row = -2; row <= 2; ++row) {
            for (int column = -2; column <= 2; ++column) {
                // Odd rows shift by half a cell, and 0.866 is the sine of 60 degrees, so a centre
                // is 12.6 away from its neighbours in all six directions. In C++ -1 % 2 is -1,
                // which is why the test compares with 0.
                const Point centre{SPACING * (column + (row % 2 == 0 ? 0 : 0.5)), SPACING * 0.866 * row};
                // The middle cell is larger and darker when the nucleus will put a mark on it.
                const bool holdsMark = row == 0 && column == 0 && team.mark != Mark::None;
                canvas.placed({centre}, [&] {
                    canvas.regular(6, holdsMark ? 7.4 : 6.4)
                        .fill(Paint::linear({-4, -5}, {4, 5},
                                            {{0, palette.deep.faded(holdsMark ? 0.85 : 0.36)},
                                             {1, palette.deep.faded(holdsMark ? 0.65 : 0.04)}}));
                });
            }
        }
    });
}

void addLevels(Album& album, const Team& team)
{
    for (int level = 1; level <= 4; ++level) {
        // Green's names run from Green_Stage01 to Green_Stage04, and addWithMiniature adds the
        // small versions.
        addWithMiniature(album, fmt::format("{}_Stage0{}", team.name, level),
                         [=](Canvas& canvas) { drawCell(canvas, team, level); });
    }
}

void addEnlarged(Album& album, const std::string& name, const std::function<void(Canvas&)>& draw)
{
    album.add(name + "_Big", {BIG_SIDE, BIG_SIDE}, [=](Canvas& canvas) {
        // Scales a drawing made for one square up to the big picture. The cast keeps the fraction,
        // which integer division would drop.
        canvas.placed({.scale = static_cast<double>(BIG_SIDE) / PITCH}, [&] { draw(canvas); });
    });
}

}  // namespace

CellForm formOf(double level)
{
    // Where half and corner are equal the shape is a circle, as at levels 1 and 2 and anywhere
    // between. From there it turns into a square: level 2.5 has a half-side of 17.2 and a corner
    // of 11.5.
    return {.half = at(level, {9.4, 16, 18.4, 21}),
            .corner = at(level, {9.4, 16, 7, 4}),
            .membrane = {.density = at(level, {0.72, 0.04, 0.14, 1}),
                         .glow = at(level, {6.5, 5.5, 3.6, 1}),
                         .skin = at(level, {0.95, 1.25, 1.35, 1}),
                         .lamp = at(level, {1, 1, 1, 0.7})}};
}

void drawMark(Canvas& canvas, Mark mark, double radius, const Paint& paint)
{
    const double arm = radius * 0.76;
    switch (mark) {
    case Mark::None:
        break;
    case Mark::Dot:
        canvas.circle({}, radius * 0.86).fill(paint);
        break;
    case Mark::Cross:
        canvas.line({{-arm, 0}, {arm, 0}}).line({{0, -arm}, {0, arm}}).stroke(paint, radius * 0.68);
        break;
    case Mark::Diamond:
        canvas.regular(4, radius * 0.92).fill(paint, radius * 0.16);
        break;
    case Mark::Ring:
        // The stroke spreads 0.23 to each side of 0.76, so the ring's outer edge comes to 0.99 of
        // the radius.
        canvas.circle({}, radius * 0.76).stroke(paint, radius * 0.46);
        break;
    }
}

void drawCellContents(Canvas& canvas, const Team& team, double level)
{
    const double half = formOf(level).half;
    const auto feature = [&](double ownLevel, const Canvas::Drawing& draw) {
        // A feature is strongest at its own level and fades with the distance from it. It is also
        // scaled to the present cell: one made for level 3 and drawn at 2.5 shrinks by 17.2 /
        // 18.4, about 0.93.
        canvas.faded(bump(level - ownLevel, 0.8),
                     [&] { canvas.placed({.scale = half / formOf(ownLevel).half}, draw); });
    };
    feature(B_CELL, [&] { drawVesicles(canvas, team.palette); });
    feature(C_CELL, [&] { drawOrganelles(canvas, team.palette); });
    feature(WALL, [&] { drawHoneycomb(canvas, team); });
    // Comes last, so that the mark lies on top of the honeycomb's middle cell.
    drawNucleus(canvas, team, level);
}

void drawCell(Canvas& canvas, const Team& team, double level, double flush)
{
    CellForm form = formOf(level);
    form.membrane.flush = flush;
    drawMembrane(
        canvas, {form.half, form.half},
        [&](Point point) { return roundedSquareDistance(point, form.half, form.corner); }, team.palette,
        form.membrane);
    // Must follow the membrane, which would otherwise cover the contents.
    drawCellContents(canvas, team, level);
}

void drawVirus(Canvas& canvas, const Team& team)
{
    constexpr double CAPSID = 12.4;
    const Palette& palette = team.palette;
    const Color light = mix(palette.body, palette.pale, 0.45);
    canvas.halo({}, 22, palette.body);
    canvas.around(6, [&] {
        canvas.line({{0, -CAPSID}, {0, -18}}).stroke(light, 1.6);
        canvas.circle({0, -18.6}, 2.3).fill(Paint::radial({0, -18.6}, 2.4, {{0, WHITE}, {1, light}}));
        canvas.polygon({{10, -2}, {17.6, 0}, {10, 2}}).fill(palette.body, 0.3);
    });

    // An icosahedron seen face on: a hexagon of facets around one triangle.
    const auto corner = [](double radius, int sixth) { return polar(radius, degrees(60 * sixth - 90)); };
    const auto facet = [&](Point a, Point b, Point c) {
        // Lit from the upper left: the sum of the corners is measured along a direction to the
        // lower right. For i = 0, the facet on the left gets about 0.86 and the one on the right
        // 0.64.
        const double lit = 0.42 - dot(a + b + c, {0.64, 0.77}) / 62;
        canvas.polygon({a, b, c}).fill(mix(palette.deep, palette.body, lit));
        canvas.polygon({a, b, c}).stroke(light.faded(0.8), 0.6);
    };
    // Three rounds of three facets and the middle triangle make ten, the half of an icosahedron's
    // twenty faces that can be seen at once.
    for (int i = 0; i < 6; i += 2) {
        const Point inner = corner(8, i);
        facet(inner, corner(CAPSID, i), corner(CAPSID, i + 1));
        facet(inner, corner(CAPSID, i), corner(CAPSID, i - 1));
        facet(inner, corner(8, i + 2), corner(CAPSID, i + 1));
    }
    // The radius of 8 matches the inner corners of the facets; change them together.
    canvas.regular(3, 8).fill(mix(palette.deep, palette.body, 0.15));
    canvas.regular(3, 8).stroke(light, 0.7);
    canvas.regular(6, CAPSID).stroke(Paint::linear({-9, -9}, {9, 9}, {{0, palette.pale}, {1, palette.body}}),
                                     1.3);
    drawMark(canvas, team.mark, 2.9, WHITE);
}

void addWithMiniature(Album& album, const std::string& name, const std::function<void(Canvas&)>& draw)
{
    album.add(name, SQUARE, draw);
    // The same drawing at 0.45 in a picture half as wide: a half-side of 21 becomes 9.45.
    album.add(name + "_Small", {SMALL_SIDE, SMALL_SIDE},
              [=](Canvas& canvas) { canvas.placed({.scale = SMALL_SCALE}, [&] { draw(canvas); }); });
}

void addTeamStills(Album& album, const Team& team)
{
    addLevels(album, team);
    const std::string name = team.name;
    const auto virus = [=](Canvas& canvas) { drawVirus(canvas, team); };
    // Yellow's name has a small v, unlike Green_Virus, so whatever looks it up must use that
    // spelling.
    album.add(name == "Yellow" ? "Yellow_virus" : name + "_Virus", SQUARE, virus);

    // The campaign, where the player is Green, shows each newly unlocked cell large.
    if (name == "Green") {
        // addEnlarged adds the ending, which gives Green_Stage02_Big and so on.
        addEnlarged(album, "Green_Stage02", [=](Canvas& canvas) { drawCell(canvas, team, B_CELL); });
        addEnlarged(album, "Green_Stage03", [=](Canvas& canvas) { drawCell(canvas, team, C_CELL); });
        addEnlarged(album, "Green_Virus", virus);
    }
}

void addNeutralStills(Album& album)
{
    addLevels(album, NEUTRAL);
}

}  // namespace zorvanek::art

/*
 * Draws the victory and tie emblems, the league medals and the achievement icon, and files them in
 * an album under the names the game's atlas will carry. The drawing functions work around the
 * origin, which is the centre of the picture. The add functions only store a closure; the drawing
 * itself runs when the album is rendered, after they have returned, so what a closure captures
 * must still exist by then. The two slices share one emblem, of which only a quarter is pictured.
 */
#include "Pictures/Catalogue.h"

#include <fmt/core.h>

namespace zorvanek::art {

namespace {

// The emblem's centre lies in a corner of the slice, so this is both the side of the picture and
// the greatest radius that fits. The spines end at 134, which leaves 10 for the glow to die away.
constexpr int SLICE_SIDE = 144;

// Without a mark, drawVictoryEmblem sets four white dots in the middle.
constexpr Team TIE{"Tie", {rgb(0x2A2C5E), rgb(0xA9B2E0), WHITE}, Mark::None};

struct League {
    const char* name;
    Palette metal;
};

constexpr League LEAGUES[] = {{"Bronze", {rgb(0x4E2412), rgb(0xCC7A45), rgb(0xFFD9B8)}},
                              {"Silver", {rgb(0x323A58), rgb(0xA8B4CE), rgb(0xFFFFFF)}},
                              {"Gold", {rgb(0x6A3C08), rgb(0xF5BE32), rgb(0xFFF8D0)}}};

void drawSpines(Canvas& canvas, const Palette& palette)
{
    const Color light = mix(palette.body, palette.pale, 0.5);
    // Twelve turns are 30 degrees apart, so what is set at 15 degrees falls midway between two
    // leaves. Any count used here must be divisible by four, or the quarters of the emblem would
    // no longer match.
    canvas.around(12, [&] {
        canvas.leaf({70, 0}, {134, 0}, 23)
            .fill(Paint::linear({80, 0}, {134, 0},
                                {{0, palette.deep.faded(0.7)}, {1, palette.body.faded(0.9)}}));
        canvas.leaf({70, 0}, {134, 0}, 23).stroke(light, 1.3);
        canvas.line({{88, 0}, {118, 0}}).stroke(palette.pale.faded(0.7), 1);
        canvas.line({polar(86, degrees(15)), polar(113, degrees(15))}).stroke(light, 1.6);
        canvas.circle(polar(116, degrees(15)), 3.6).fill(palette.pale);
        canvas.circle(polar(127, degrees(15)), 1.5).fill(light);
    });
}

/// A radiolarian: a pierced shell with a crown of spines. It is the same after every quarter turn.
void drawVictoryEmblem(Canvas& canvas, const Team& team)
{
    const Palette& palette = team.palette;
    const Color light = mix(palette.body, palette.pale, 0.45);
    // A pool of dark water lifts the emblem off the board behind it.
    canvas.circle({}, SLICE_SIDE).fill(Paint::radial({}, SLICE_SIDE, {{0.7, NAVY}, {1, NAVY.faded(0)}}));
    canvas.halo({}, SLICE_SIDE, palette.body);
    drawSpines(canvas, palette);
    // The shell's tissue is translucent. This disc hides the roots of the spines, which begin at
    // 70, well inside the shell's radius of 88.
    canvas.circle({}, 87).fill(NAVY);
    // The lamp is off because light from one side would break the quarter-turn symmetry.
    drawRoundMembrane(canvas, 88, palette, {.glow = 14, .depth = 11, .skin = 2.6, .lamp = 0});
    canvas.around(36, [&] { canvas.circle({77, 0}, 1.9).fill(palette.pale.faded(0.75)); });
    // The pores sit at 15 degrees and the bars between them at 0, so the two alternate.
    canvas.around(12, [&] {
        canvas.placed({polar(58, degrees(15))},
                      [&] { drawRoundMembrane(canvas, 10.5, palette, {.density = 0.25, .lamp = 0}); });
        canvas.circle(polar(58, degrees(15)), 2.8).fill(palette.pale);
        canvas.line({{42, 0}, {68, 0}}).stroke(light.faded(0.5), 1.2);
    });
    drawRoundMembrane(canvas, 41, palette, {.density = 0.1, .glow = 10, .depth = 7, .skin = 2.2, .lamp = 0});
    canvas.halo({}, 38, palette.body);
    // The dots' centres are 22 apart, which leaves 6 clear between discs of radius 8.
    if (team.mark == Mark::None)
        canvas.around(4, [&] { canvas.circle({11, 11}, 8).fill(WHITE); });
    else
        drawMark(canvas, team.mark, 22, Paint::radial({}, 28, {{0, WHITE}, {0.4, palette.pale}, {1, light}}));
}

void addSlice(Album& album, const std::string& name, const Team& team)
{
    album.add(name, {SLICE_SIDE, SLICE_SIDE}, [=](Canvas& canvas) {
        // Moves the emblem's centre by {72, 72}, from the middle of the picture to its lower right
        // corner. Only the upper left quarter then falls within the frame.
        canvas.placed({Point{SLICE_SIDE, SLICE_SIDE} * 0.5}, [&] { drawVictoryEmblem(canvas, team); });
    });
}

Paint polished(const Palette& metal, double half)
{
    // The gradient is fixed to the canvas, not to the shape. The laurel passes 75 for all its
    // leaves, so one sweep of light crosses the whole wreath.
    return Paint::linear({-half * 0.7, -half}, {half * 0.7, half},
                         {{0, metal.pale}, {0.45, metal.body}, {1, mix(metal.body, metal.deep, 0.5)}});
}

void drawLaurel(Canvas& canvas, const Palette& metal, int leaves)
{
    // Both branches use the same angles; a side of -1 mirrors x.
    for (const double side : {-1.0, 1.0}) {
        const auto onBranch = [&](double radius, double angle) {
            const Point point = polar(radius, degrees(angle));
            return Point{point.x * side, point.y};
        };
        // Goes from the top of the branch to the bottom, so that lower leaves overlap higher ones.
        // Leaf 0 sits at 74 degrees, near the foot; four leaves reach up to 17 degrees and seven
        // to -40, above the middle.
        for (int i = leaves - 1; i >= 0; --i) {
            const double angle = 74 - 19 * i;
            canvas.leaf(onBranch(53, angle), onBranch(68 - 9.0 / (i + 1), angle - 21), 10)
                .fill(polished(metal, 75));
            canvas.leaf(onBranch(53, angle), onBranch(53, angle - 22), 7).fill(polished(metal, 75));
        }
    }
}

/// A bevelled six-sided medal. Higher grades have more stars and a fuller wreath.
void drawBadge(Canvas& canvas, const Palette& metal, int grade)
{
    canvas.halo({}, 75, metal.body.faded(0.2 + 0.15 * grade));
    if (grade > 1)
        drawLaurel(canvas, metal, grade == 2 ? 4 : 7);
    canvas.regular(6, 46).fill(polished(metal, 48), 4);
    canvas.regular(6, 39).fill(
        Paint::radial({0, 6}, 44, {{0, mix(metal.deep, metal.body, 0.3)}, {1, mix(metal.deep, NAVY, 0.45)}}),
        2);
    canvas.regular(6, 36).stroke(metal.body.faded(0.55), 1);

    // The row for a grade holds that many stars. The grade is used as an index below, so it must
    // lie from 1 to 3.
    const std::vector<Placement> stars[] = {{{{0, 1}, 1.5}},
                                            {{{-14, 1}, 0.95}, {{14, 1}, 0.95}},
                                            {{{0, -13}, 0.92}, {{-14, 10}, 0.92}, {{14, 10}, 0.92}}};
    canvas.glowing(metal.body, 6, [&] {
        for (const Placement& star : stars[grade - 1]) {
            canvas.placed(star, [&] {
                canvas.star(5, 12, 5.6)
                    .fill(Paint::linear({-6, -9}, {9, 14}, {{0, metal.pale}, {1, metal.body}}), 1);
            });
        }
    });
}

/// Square, because an achievement not yet earned shows a plain square in its place.
void drawAchievement(Canvas& canvas, const IconSheet& icons)
{
    const Palette violet{rgb(0x2A1C66), rgb(0x8A6CF0), rgb(0xE6DCFF)};
    // The square reaches 45 and its glow 3 more, which is exactly half of the 96 picture.
    drawMembrane(canvas, {45, 45}, [](Point point) { return roundedSquareDistance(point, 45, 16); }, violet,
                 {.density = 0.1, .glow = 3, .depth = 8, .skin = 1.8});
    canvas.glowing(YELLOW.body.faded(0.8), 9, [&] {
        canvas.placed({.scale = 1.8}, [&] {
            icons.draw(canvas, "trophy",
                       Paint::linear({-8, -14}, {8, 14}, {{0, YELLOW.pale}, {1, YELLOW.body}}));
        });
    });
}

}  // namespace

void addVictorySlice(Album& album, const Team& team)
{
    addSlice(album, fmt::format("{}Victory_Slice", team.name), team);
}

void addTieSlice(Album& album)
{
    addSlice(album, "Tie_Slice", TIE);
}

void addBadges(Album& album, const Sources& sources)
{
    for (const League& league : LEAGUES) {
        for (int grade = 1; grade <= 3; ++grade) {
            // Copies the league and the grade, because the loop variables are gone when the badge
            // is drawn. The names run from Bronze01 to Gold03.
            album.add(fmt::format("{}0{}", league.name, grade), {150, 150},
                      [=](Canvas& canvas) { drawBadge(canvas, league.metal, grade); });
        }
    }
    album.add("Icon", {96, 96}, [&](Canvas& canvas) { drawAchievement(canvas, sources.icons); });
}

}  // namespace zorvanek::art

/*
 * Draws the animated clips of the cells: division, evolution and destruction, plus the energy
 * spark and the ripple. A drawing function gets a time that ends at exactly 1 and works out the
 * whole frame from it, keeping no state between frames. Division and evolution pass fractional
 * levels to the cell drawing, which blends neighbouring stages. The functions at the end register
 * the clips, with copies of the team and the sides in their lambdas, because the frames are drawn
 * later.
 */
#include "Pictures/Catalogue.h"

#include <fmt/core.h>

namespace zorvanek::art {

namespace {

// Three squares each way, so that a bud can reach the neighbour on whichever side it goes.
constexpr Size NEIGHBOURHOOD{3 * PITCH, 3 * PITCH};
constexpr Size TWO_SQUARES{2 * PITCH, 2 * PITCH};

/// The way to a neighbour. Boards draw their cells a little smaller than their pitch, to leave a gap.
constexpr double STRIDE = PITCH * 1.06;

constexpr int DIVISION_FRAMES = 10;
constexpr int EVOLUTION_FRAMES = 8;
constexpr int DESTRUCTION_FRAMES = 9;
constexpr int TRANSFER_FRAMES = 6;
constexpr int RIPPLE_FRAMES = 12;

constexpr Point RIGHT{1, 0};
constexpr Point DOWN{0, 1};
constexpr Point LEFT{-1, 0};
constexpr Point UP{0, -1};

/// Buds push out of the mother, draw a neck behind them, and part from her on the neighbouring squares.
void drawDivision(Canvas& canvas, const Team& team, double level, const std::vector<Point>& sides,
                  double time)
{
    // The evolution that follows grows a daughter from a bead, so even a B-Cell's daughters arrive young.
    const double daughterLevel = mix(A_CELL, level, 0.3);
    const double effort = swell(time);
    const double motherRadius = formOf(level).half * (1 + 0.16 * swell(time * 2) - 0.1 * swell(time * 2 - 1));
    const double travel = STRIDE * ease(-0.25, 1, time);
    const double growth = mix(0.6, 1, ease(0, 0.7, time));
    const double daughterRadius = formOf(daughterLevel).half * growth;
    // Shrinks to below zero. A radius of -5 adds 5 to the distance from the neck's axis, more than
    // the 2.5 at most that the waist term takes off, so the neck is gone by the end.
    const double neckRadius = mix(daughterRadius * 0.9, -5, ease(0.1, 1, time));
    const double stretch = 3.5 * effort;

    const auto outline = [&](Point point) {
        // Only the nearest bud can shape the outline here.
        const Point side = *std::ranges::max_element(sides, {}, [&](Point way) { return dot(point, way); });
        const double along = dot(point, side);
        // Lowest halfway between the mother's edge and the bud's near edge. The neck is thickened
        // by this value, so it stays thinnest there and looks pinched.
        const double waist = 1 - bump(along - (motherRadius + travel - daughterRadius) / 2, travel / 2 + 1);
        const double neck = segmentDistance(point, {}, side * travel) - neckRadius - 2.5 * waist * effort;
        // The bud is a capsule that trails back towards the mother by `stretch`, not a plain
        // circle.
        const double bud = segmentDistance(point, side * (travel - stretch), side * travel) - daughterRadius;
        return fuse(length(point) - motherRadius, fuse(bud, neck, 1 + 5 * effort), 1 + 6 * effort);
    };

    Membrane membrane = formOf(mix(level, daughterLevel, 0.6 * ease(0, 1, time))).membrane;
    membrane.lamp = 0;
    membrane.flush = 0.28 * effort;
    // The drawn area must hold both the mother and the far edge of the buds, whichever lies
    // further out.
    const double reach = std::max(motherRadius + 3, travel + daughterRadius + 1);
    drawMembrane(canvas, {reach, reach}, outline, team.palette, membrane);

    drawCellContents(canvas, team, level);
    for (const Point side : sides) {
        // The daughter's contents start from nothing and grow faster than her outline, catching up
        // with it by 0.45.
        canvas.placed({side * travel, growth * ease(0, 0.45, time)},
                      [&] { drawCellContents(canvas, team, daughterLevel); });
    }
}

void drawEvolution(Canvas& canvas, const Team& team, double fromLevel, double time)
{
    const double effort = swell(time);
    canvas.halo({}, 36, team.palette.body.faded(0.55 * effort));
    // The changed time keeps 0 and 1 in place but lags between them, 0.5 becoming 0.4, so the
    // swelling comes a little late.
    canvas.placed({.scale = 1 + 0.13 * swell(time * time * 0.4 + time * 0.6)},
                  [&] { drawCell(canvas, team, fromLevel + ease(-0.15, 0.75, time), 0.55 * effort); });
}

/// The cell flares and bursts; shreds of membrane and droplets drift out and dissolve.
void drawDestruction(Canvas& canvas, const Team& team, double level, double time)
{
    constexpr double BURST = 0.24;
    const Palette& palette = team.palette;
    const double radius = formOf(level).half;
    canvas.halo({}, radius + 18, palette.body.faded(0.8 * bump(time - 0.33, 0.5)));
    // The cell is still fading until 0.52, so it overlaps the first shreds. Of the 9 frames, the
    // first two come before the burst, and the third and fourth show both.
    canvas.faded(ease(0.52, BURST, time), [&] {
        canvas.placed({.scale = 1 + 0.65 * time},
                      [&] { drawCell(canvas, team, level, ease(-0.1, 0.3, time)); });
    });
    if (time < BURST)
        return;

    // Restarts the clock at the burst, running from 0 there to 1 in the last frame.
    const double age = (time - BURST) / (1 - BURST);
    const double spread = easeOut(age);
    canvas.faded(ease(1, 0.35, age), [&] {
        canvas.glowing(palette.body, 3, [&] {
            const Color color = mix(palette.pale, palette.body, age * 1.3);
            constexpr int SHREDS = 7;
            for (int i = 0; i < SHREDS; ++i) {
                // The offsets depend on the shred's index and not on time, so a shred keeps its
                // direction from frame to frame. The droplets below do the same.
                const double angle = TURN * (i + 0.4 * scatter(i, 1)) / SHREDS;
                const double sweep = degrees(19) * (1 - spread);
                canvas.arc({}, radius * 1.15 + 10 * spread, angle - sweep, angle + sweep)
                    .stroke(color, 2.2 * (1 - age));
            }
            // Bigger cells spill more: 11 droplets at level 1, 21 at level 3.
            const int droplets = 6 + 5 * static_cast<int>(level);
            for (int i = 0; i < droplets; ++i) {
                const double distance = mix(0.3, 1, scatter(i, 2)) * (radius + 20 * spread);
                canvas
                    .circle(polar(distance, TURN * (i + scatter(i, 3)) / droplets),
                            mix(1.2, 3, scatter(i, 4)) * (1 - 0.7 * age))
                    .fill(color);
            }
        });
    });
}

/// A spark that comes in from the square on the left and lights this one.
void drawTransfer(Canvas& canvas, double time)
{
    const Point head{-34 * (1 - ease(-0.3, 0.85, time)), 0};
    // The tail follows 30 behind, then catches up in the second half. It is held at -43: with the
    // head at -20 it would otherwise lie at -50.
    const Point tail{std::max(head.x - 30 * ease(1.15, 0.5, time), -43.0), 0};
    canvas.halo(head, mix(9, 25, ease(0.5, 1, time)), ICE.pale.faded(0.75));
    canvas.leaf(head + Point{4, 0}, tail - Point{1, 0}, 7)
        .fill(Paint::linear(tail - Point{1, 0}, head, {{0, ICE.body.faded(0)}, {1, ICE.pale}}));
    canvas.circle(head, mix(2.8, 5, time)).fill(WHITE);
    for (int i = 0; i < 4; ++i) {
        // The motes alternate between the two sides of the trail, from 0.3 to 0.84 of the way back
        // to the tail.
        const Point mote{mix(head.x, tail.x, 0.3 + 0.18 * i), (i % 2 == 0 ? 1 : -1) * (3 + 4 * time)};
        canvas.circle(mote, 1.2 - 0.15 * i).fill(ICE.pale.faded(0.8 * swell(time)));
    }
}

void drawRipple(Canvas& canvas, double time)
{
    const double radius = mix(12, 58, easeOut(time));
    // Falls to 0 at time 1, so the last frame is empty and the clip can end without a jump.
    const double strength = 0.42 * std::pow(1 - time, 1.4);
    canvas.shade({radius + 3, radius + 3}, [&](Point point) {
        const double behind = radius - length(point);
        // The wake lies inside the ring and dies out 14 behind it. Outside, `behind` is negative
        // and the crest alone remains.
        const double wake = behind > 0 ? 0.4 * ease(14, 0, behind) : 0;
        const double crest = std::max(bump(behind, 2), wake);
        return mix(ICE.body, ICE.pale, crest).faded(strength * crest);
    });
}

void addDestructions(Album& album, const Team& team, double highestLevel)
{
    for (int level = 1; level <= highestLevel; ++level) {
        album.addClip(fmt::format("{}_Destruction_Stage{}_", team.name, level), TWO_SQUARES,
                      DESTRUCTION_FRAMES,
                      [=](Canvas& canvas, double time) { drawDestruction(canvas, team, level, time); });
    }
}

}  // namespace

void addTeamClips(Album& album, const Team& team)
{
    struct Division {
        const char* name;
        std::vector<Point> sides;
    };
    // One entry for each layout of daughters. The name becomes part of the picture's name, as in
    // Green_Division2_Across_Stage1_001.
    const Division divisions[] = {{"1", {RIGHT}},
                                  {"2", {RIGHT, DOWN}},
                                  {"2_Across", {RIGHT, LEFT}},
                                  {"3", {RIGHT, DOWN, LEFT}},
                                  {"4", {RIGHT, DOWN, LEFT, UP}}};
    // Five layouts at two levels with 10 frames each make 100 pictures for a team.
    for (const Division& division : divisions) {
        for (int level = 1; level <= 2; ++level) {
            album.addClip(fmt::format("{}_Division{}_Stage{}_", team.name, division.name, level),
                          NEIGHBOURHOOD, DIVISION_FRAMES, [=](Canvas& canvas, double time) {
                              drawDivision(canvas, team, level, division.sides, time);
                          });
        }
    }
    for (int level = 1; level <= 3; ++level) {
        album.addClip(fmt::format("{}_Evolution_{}To{}_", team.name, level, level + 1), TWO_SQUARES,
                      EVOLUTION_FRAMES,
                      [=](Canvas& canvas, double time) { drawEvolution(canvas, team, level, time); });
    }
    addDestructions(album, team, C_CELL);
}

void addNeutralClips(Album& album)
{
    addDestructions(album, NEUTRAL, B_CELL);
    album.addClip("EnergyTransfer_", TWO_SQUARES, TRANSFER_FRAMES, drawTransfer);
    album.addClip("Ripple_", NEIGHBOURHOOD, RIPPLE_FRAMES, drawRipple);
}

}  // namespace zorvanek::art

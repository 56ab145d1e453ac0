#pragma once

#include "Pictures/Album.h"
#include "Pictures/Membrane.h"

#include <array>

namespace zorvanek::art {

/// The side of every picture that stands on a square: the board's pitch.
constexpr int PITCH = 44;
constexpr Size SQUARE{PITCH, PITCH};

/// The shape of the nucleus, which tells teams apart without colour. All survive a quarter turn.
enum class Mark { None, Dot, Cross, Diamond, Ring };

struct Team {
    const char* name;
    Palette palette;
    Mark mark;
};

constexpr std::array<Team, 4> TEAMS{{{"Green", GREEN, Mark::Dot},
                                     {"Red", RED, Mark::Cross},
                                     {"Blue", BLUE, Mark::Diamond},
                                     {"Yellow", YELLOW, Mark::Ring}}};
constexpr Team NEUTRAL{"Grey", GREY, Mark::None};

// Levels are real numbers: a cell on its way from one to the next has a shape between theirs.
constexpr double A_CELL = 1;
constexpr double B_CELL = 2;
constexpr double C_CELL = 3;
constexpr double WALL = 4;

struct CellForm {
    double half;
    double corner;
    Membrane membrane;
};

CellForm formOf(double level);

void drawMark(Canvas& canvas, Mark mark, double radius, const Paint& paint);
/// Everything within the membrane.
void drawCellContents(Canvas& canvas, const Team& team, double level);
void drawCell(Canvas& canvas, const Team& team, double level, double flush = 0);
void drawVirus(Canvas& canvas, const Team& team);

/// Adds a picture of one square, and its miniature `<name>_Small` for map previews.
void addWithMiniature(Album& album, const std::string& name, const std::function<void(Canvas&)>& draw);

}  // namespace zorvanek::art

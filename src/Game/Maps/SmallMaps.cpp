/*
 * Draws the ten small maps as text, 14 marks wide and 12 high, and turns them into layouts in
 * smallMaps(). Here too the plain grids come first, then the two with + and the two with ~,
 * because callers pick a kind by its place in the list.
 */
#include "Game/Maps/MapGrid.h"
#include "Game/Maps/MapInfo.h"

namespace zorvanek {
namespace {

// All 168 squares are alike, so only the edge shapes the play.
constexpr std::string_view RECTANGLE = R"(
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
)";

// Each corner block is 4 by 3, which leaves a cross whose upright and crossbar are both six
// squares wide.
constexpr std::string_view CROSS = R"(
    # # # # . . . . . . # # # #
    # # # # . . . . . . # # # #
    # # # # . . . . . . # # # #
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    # # # # . . . . . . # # # #
    # # # # . . . . . . # # # #
    # # # # . . . . . . # # # #
)";

// The ridges touch only diagonally. In the fifth and eighth rows a # stands left of the centre
// line but not right of it, so the halves do not quite mirror.
constexpr std::string_view RANGES = R"(
    . . . . . . . . . . . . . .
    . . . # . . . . . . # . . .
    . . # . # . . . . # . # . .
    . # . . . # . . # . . . # .
    # . . . . . # . . . . . . #
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    # . . . . . # . . . . . . #
    . # . . . # . . # . . . # .
    . . # . # . . . . # . # . .
    . . . # . . . . . . # . . .
    . . . . . . . . . . . . . .
)";

// Six blocks of 2 by 2 and four single squares, mirrored both ways. The two middle blocks touch
// the edge, while the corner blocks leave a lane one square wide around them.
constexpr std::string_view ISLANDS = R"(
    . . . . . . # # . . . . . .
    . # # . . . # # . . . # # .
    . # # . . . . . . . . # # .
    . . . . . . . . . . . . . .
    . . . . # . . . . # . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . # . . . . # . . . .
    . . . . . . . . . . . . . .
    . # # . . . . . . . . # # .
    . # # . . . # # . . . # # .
    . . . . . . # # . . . . . .
)";

// Lines of o run along every third row and column. Their crossings hold two # and two O per row,
// and the pair of # moves one crossing to the right each time, wrapping round in the last row.
constexpr std::string_view GRID = R"(
    . . o . . o . . o . . o . .
    o o # o o # o o O o o O o o
    . . o . . o . . o . . o . .
    . . o . . o . . o . . o . .
    o o O o o # o o # o o O o o
    . . o . . o . . o . . o . .
    . . o . . o . . o . . o . .
    o o O o o O o o # o o # o o
    . . o . . o . . o . . o . .
    . . o . . o . . o . . o . .
    o o # o o O o o O o o # o o
    . . o . . o . . o . . o . .
)";

// The outline is symmetrical, but the two O above the long crossbar stand only on the left.
constexpr std::string_view DIAMOND = R"(
    . . . . . . . . . . . . . .
    . . . o o o o o o o o . . .
    . . o . . O . . . . . o . .
    . o . . O . . . . . . . o .
    . o o o o o o o o o o o o .
    . o . . O . . . . O . . o .
    . . o . . O . . O . . o . .
    . . . o . O . . O . o . . .
    . . . . o . O O . o . . . .
    . . . . . o . . o . . . . .
    . . . . . . o o . . . . . .
    . . . . . . . . . . . . . .
)";

// Four separate diamonds of 1, 3, 5, 3 and 1 squares make 13 each, or 52 squares of capture zone.
constexpr std::string_view FOUR_SCORE = R"(
    # . . + . . # # . . + . . #
    . o + + + o . . o + + + o .
    . + + + + + . . + + + + + .
    . o + + + o . . o + + + o .
    . . . + . . . . . . + . . .
    # . . . . . # # . . . . . #
    # . . . . . # # . . . . . #
    . . . + . . . . . . + . . .
    . o + + + o . . o + + + o .
    . + + + + + . . + + + + + .
    . o + + + o . . o + + + o .
    # . . + . . # # . . + . . #
)";

// One connected capture zone narrows from eight squares high at the sides to two in the middle. It
// has 52 squares, as many as the four diamonds above.
constexpr std::string_view TIGHTEN_UP = R"(
    . . . . . . . . . . . . . .
    . . . . . . o o . . . . . .
    . + . . . o O O o . . . + .
    . + + . . o # # o . . + + .
    . + + + + o # # o + + + + .
    . + + + + + + + + + + + + .
    . + + + + + + + + + + + + .
    . + + + + o # # o + + + + .
    . + + . . o # # o . . + + .
    . + . . . o O O o . . . + .
    . . . . . . o o . . . . . .
    . . . . . . . . . . . . . .
)";

// Four lanes, each one square wide, lead to a centre of 2 by 2 and are walled off by erosion zones
// from the four open areas. A half turn leaves the grid unchanged.
constexpr std::string_view DIVIDED = R"(
    . . . . . . ~ . ~ . . . o O
    . . . . . . ~ . ~ . . . . o
    . . . . . . ~ . ~ . . . . .
    . . . . . . ~ o ~ . . . . .
    ~ ~ ~ ~ ~ ~ ~ O ~ . . . . .
    . . . . o O . . ~ ~ ~ ~ ~ ~
    ~ ~ ~ ~ ~ ~ . . O o . . . .
    . . . . . ~ O ~ ~ ~ ~ ~ ~ ~
    . . . . . ~ o ~ . . . . . .
    . . . . . ~ . ~ . . . . . .
    o . . . . ~ . ~ . . . . . .
    O o . . . ~ . ~ . . . . . .
)";

// Two erosion zones of 48 squares flank a strip of 72, which is six squares wide.
constexpr std::string_view THIRDS = R"(
    ~ ~ ~ ~ . . . . . . ~ ~ ~ ~
    ~ ~ ~ ~ . . . . . . ~ ~ ~ ~
    ~ ~ ~ ~ . . . . . . ~ ~ ~ ~
    ~ ~ ~ ~ . . . . . . ~ ~ ~ ~
    ~ ~ ~ ~ . . . . . . ~ ~ ~ ~
    ~ ~ ~ ~ . . . . . . ~ ~ ~ ~
    ~ ~ ~ ~ . . . . . . ~ ~ ~ ~
    ~ ~ ~ ~ . . . . . . ~ ~ ~ ~
    ~ ~ ~ ~ . . . . . . ~ ~ ~ ~
    ~ ~ ~ ~ . . . . . . ~ ~ ~ ~
    ~ ~ ~ ~ . . . . . . ~ ~ ~ ~
    ~ ~ ~ ~ . . . . . . ~ ~ ~ ~
)";

}  // namespace

// The first six entries become online ids 0 to 5, in this order.
std::vector<Map> MapInfo::smallMaps()
{
    return {
        {"Rectangle", layoutFromGrid(RECTANGLE)},
        {"Cross", layoutFromGrid(CROSS)},
        {"Ranges", layoutFromGrid(RANGES)},
        {"Islands", layoutFromGrid(ISLANDS)},
        {"Grid", layoutFromGrid(GRID)},
        {"Diamond", layoutFromGrid(DIAMOND)},
        {"Four Score", layoutFromGrid(FOUR_SCORE)},
        {"Tighten Up", layoutFromGrid(TIGHTEN_UP)},
        {"Divided", layoutFromGrid(DIVIDED)},
        {"Thirds", layoutFromGrid(THIRDS)},
    };
}

}  // namespace zorvanek

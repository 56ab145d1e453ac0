/*
 * Turns five text grids into layouts on each call and returns them in the order of play. Digits
 * appear in all five, and no letters do, unlike the lessons, which place both. The digits are
 * single characters inside the grid, so raising one changes that cell and leaves the width of the
 * row alone.
 */
#include "Game/Campaign/Layouts/Layouts.h"
#include "Game/Maps/MapGrid.h"

namespace zorvanek::layouts {
namespace {

// Each row has one o near the middle, in column 8 and column 7 by turns, which makes a zigzag from
// top to bottom. All the digits but one, the 1 in row 6, column 3, lie to the right of it.
constexpr std::string_view OUTMANNED = R"(
    # O o . . . . o . . . o O #
    # o . . . . o . . . . . o #
    # # . . . . . o . 1 . . # #
    # # . . . . o . . . . 1 # #
    # # . . . . . o . . 1 2 # #
    # # 1 . . . o . . . . 1 # #
    # # . . . . . o . . 1 . # #
    # # . . . . o . . . . . # #
    # # . . . . . o . . . . # #
    # # . . . . o . . 1 . . # #
    # o . . . . . o . . . . o #
    # O o . . . o . . . . o O #
)";

// Digits fall by one with each step from a peak. The 3 in row 4, column 15 has four 2s beside it
// and eight 1s two steps away, 13 cells in all; the 3 in row 8, column 18 is built the same way.
// The smaller groups have a 2 or a lone 1 as their peak.
constexpr std::string_view OUTMATCHED = R"(
    # # # O o . . . o O # # O o . . . o O # # #
    # # O o o . . . . o O O o . 1 . . o o O # #
    # O o o . . 1 . . . o o . 1 2 1 . . o o O #
    O o o . . . . . . . . . 1 2 3 2 1 . . o o O
    o o . . . . . . 1 . . . . 1 2 1 . . . . o o
    . . . . . . . 1 2 1 . . . . 1 . . 1 . . . .
    . . 1 . . . . . 1 . . . . . . . 1 2 1 . . .
    o . . . . . . . . . o o . . . 1 2 3 2 1 . o
    O o . . . 1 . . . o O O o . . . 1 2 1 . o O
    # O o . . . . . o O # # O o . . . 1 . o O #
    # O o . . . . . o O # # O o . . . . . o O #
    O o . . . . . . . o O O o . . 1 . . . . o O
    o . . . . 1 . . . . o o . . . . . . . 1 . o
    . . . . 1 2 1 . . 1 . . . . . . 1 . . . . .
    . . . . . 1 . . . . . 1 . . . 1 2 1 . . . .
    o o . . . . . . . . 1 2 1 . . . 1 . . . o o
    O o o . . . . . . . . 1 . . . . . . . o o O
    # O o o . . . 1 . . o o . . . . . . o o O #
    # # O o o . . . . o O O o . . . . o o O # #
    # # # O o . . . o O # # O o . . . o O # # #
)";

// The # cells map onto themselves under a half turn, but the digits do not: the 2 in row 1, column
// 1 faces a dot in row 12, column 14.
constexpr std::string_view SECTION_8 = R"(
    2 1 . # . . . . . . . # . .
    1 . . . # . . . . . # . . .
    . . . . . # . . 1 # . . . #
    # . . . . . # . # . . . # 1
    . # . . . # # # . . . # . .
    . . # . # . # . . . # . . .
    . . 1 # . . . # . # . # . .
    . . # . . . # # # . . . # .
    . # . . . # . # . . . . . #
    # . . . # . . . # . . . 2 .
    . . . # 1 . . . . # . 2 3 2
    . . # 1 2 1 . . . . # . 2 .
)";

// The largest group of digits fills 21 cells at the right edge of rows 12 to 16, three of them 3.
constexpr std::string_view FOOTHOLD = R"(
    . . . . . . . . . . . . . . O # . .
    . . . . . 2 . . O # . . . . # O . .
    . . O # 2 3 2 . # O . . . o . . . .
    . . # O . 2 . o . . . O # . . 1 . .
    . o . . . O # . . . . # O . 1 2 1 .
    # . . . . # O . . . o . . . . 1 . .
    . . . . o . . . O # . . . O # . . .
    . . O # . . . . # O . . . # O . . .
    . . # O . . 1 o . . . . o . . . . .
    . o . . . O # . . . O # . . . . . .
    # . . . . # O . . . # O . . . . . .
    . . . . o . . . . o . . . . . 1 1 1
    . . O # . . . O # . . . O # 1 2 2 2
    . . # O . . . # O . . . # O 2 3 3 2
    . o . . . . o 1 . . . o . 1 2 3 2 1
    # . . . . # . . . . # . . 1 2 2 1 1
)";

// Mirrored top to bottom, rows 10 and 11 being the middle pair, so an edit to row 4 has to be
// repeated in row 17. No digit stands to the left of column 14.
constexpr std::string_view LEGION = R"(
    . . . . . . . # # . . . . # # . 2 . 1 . . .
    . # . . . . . . . . . . . 1 . 1 . 2 . 1 # .
    . . O . . . . . . o . . o . 1 . 2 . 2 O . .
    . . . # . . # . . # . . # 1 . # . 2 # 1 . .
    . . . . . o # . . # . . # . 1 # o . 2 . 1 .
    . . . . o # # . . # . . # 1 . # # o . 1 . 1
    . . . # # # # . . o . . o . 1 # # # # . 1 .
    . . . . . . . . o O . . O o . 1 . 1 . 3 . 2
    . . . O # . . o O # . . # O o . 1 # O . 2 .
    . . o # # # . O # . . . . # O . # # # o . 3
    . . o # # # . O # . . . . # O . # # # o . 3
    . . . O # . . o O # . . # O o . 1 # O . 2 .
    . . . . . . . . o O . . O o . 1 . 1 . 3 . 2
    . . . # # # # . . o . . o . 1 # # # # . 1 .
    . . . . o # # . . # . . # 1 . # # o . 1 . 1
    . . . . . o # . . # . . # . 1 # o . 2 . 1 .
    . . . # . . # . . # . . # 1 . # . 2 # 1 . .
    . . O . . . . . . o . . o . 1 . 2 . 2 O . .
    . # . . . . . . . . . . . 1 . 1 . 2 . 1 # .
    . . . . . . . # # . . . . # # . 2 . 1 . . .
)";

}  // namespace

Five outmanned()
{
    return {layoutFromGrid(OUTMANNED), layoutFromGrid(OUTMATCHED), layoutFromGrid(SECTION_8),
            layoutFromGrid(FOOTHOLD), layoutFromGrid(LEGION)};
}

}  // namespace zorvanek::layouts

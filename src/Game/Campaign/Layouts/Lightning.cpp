/*
 * Turns five text grids into layouts whenever lightning is called, and returns them in the order
 * of play. FIRST, SECOND and THIRD are names that other map sources use too; the unnamed namespace
 * keeps them from clashing. The patterns repeat at a fixed pitch, so one character too many or too
 * few in a row pushes the rest of that row out of step.
 */
#include "Game/Campaign/Layouts/Layouts.h"
#include "Game/Maps/MapGrid.h"

namespace zorvanek::layouts {
namespace {

// Rows 3 to 9 are a chequerboard that would have 49 cells of o, seven to a row. Four of them in
// row 6 are # instead, which leaves 45. The board is off centre, with two rows of dots above it
// and three below.
constexpr std::string_view FIRST = R"(
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    o . o . o . o . o . o . o .
    . o . o . o . o . o . o . o
    o . o . o . o . o . o . o .
    . o . # . # . # . # . o . o
    o . o . o . o . o . o . o .
    . o . o . o . o . o . o . o
    o . o . o . o . o . o . o .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
    . . . . . . . . . . . . . .
)";

// The # corners are matching triangles of 15 cells. The upper right one shrinks from five to one
// over rows 1 to 5, and the lower left one grows from one to five over rows 12 to 16.
constexpr std::string_view SECOND = R"(
    . O . . . o o . o o . . . # # # # #
    . O . . . . . o . . o . . . # # # #
    O . O O . . . o . . o . . . . # # #
    . O . . O . . . o o . o o . . . # #
    . O . . O . . . . . o . . o . . . #
    . . O O . O O . . . o . . o . . . .
    . . . . O . . O . . . o o . o o . .
    o . . . O . . O . . . . . o . . o .
    o . . . . O O . O O . . . o . . o .
    . o o . . . . O . . O . . . o o . o
    o . . o . . . O . . O . . . . . o .
    # . . o . . . . O O . O O . . . o .
    # # o . o o . . . . O . . O . . . o
    # # # o . . o . . . O . . O . . . .
    # # # # . . o . . . . O O . . . . .
    # # # # # o . o o . . . . . . . . .
)";

// The single marks stand three columns apart. Row 4 has them in columns 2, 5, 8 and on to 20, o
// and # by turns; row 7 uses the same columns for O and o.
constexpr std::string_view THIRD = R"(
    . . . . o . . O . . o . . O . . o . . # . .
    . . . o . o . . . o . o . . . o . o . . . o
    o . o . . . o . o . . . o . o . . . o . o .
    . o . . # . . o . . # . . o . . # . . o . .
    o . o . . . o . o . . . o . o . . . o . o .
    . . . o . o . . . o . o . . . o . o . . . o
    . O . . o . . O . . o . . O . . o . . O . .
    . . . o . o . . . o . o . . . o . o . . . o
    o . o . . . o . o . . . o . o . . . o . o .
    . o . . # . . o . . # . . o . . # . . o . .
    o . o . . . o . o . . . o . o . . . o . o .
    . . . o . o . . . o . o . . . o . o . . . o
    . O . . o . . O . . o . . O . . o . . O . .
    . . . o . o . . . o . o . . . o . o . . . o
    o . o . . . o . o . . . o . o . . . o . o .
    . o . . # . . o . . # . . o . . # . . o . .
    o . o . . . o . o . . . o . o . . . o . o .
    . . . o . o . . . o . o . . . o . o . . . o
    . # . . o . . O . . o . . O . . o . . O . .
    . . . o . o . . . o . o . . . o . o . . . o
)";

// A half turn maps the grid onto itself. Rows 7 to 10 are not mirrored left to right as the others
// are: row 7 read backwards is row 10, and row 8 is row 9.
constexpr std::string_view PLENTY = R"(
    o o . . o o . . o o . . o o . . o o
    o o . . o o . . o o . . o o . . o o
    . . O O . . O O . . O O . . O O . .
    . . O O . . O O . . O O . . O O . .
    # # . . # # . . # # . . # # . . # #
    # # . . # # . . # # . . # # . . # #
    . . . o . . . o . . . o . . . o . .
    . o o o . o o o . o o o . o o o . .
    . . o o o . o o o . o o o . o o o .
    . . o . . . o . . . o . . . o . . .
    # # . . # # . . # # . . # # . . # #
    # # . . # # . . # # . . # # . . # #
    . . O O . . O O . . O O . . O O . .
    . . O O . . O O . . O O . . O O . .
    o o . . o o . . o o . . o o . . o o
    o o . . o o . . o o . . o o . . o o
)";

// The capital O cells form two rings, five cells across and 12 cells each: rows 7 to 11 in columns
// 14 to 18, and rows 11 to 15 in columns 6 to 10. Row 11 belongs to both.
constexpr std::string_view STRIPES = R"(
    # # # . . o . . . o # # # # # . . o . . . o
    # # # # # o . . . o # # # # # # # o . . . o
    o . # # # # o o o . o o o . # # # # o o o .
    o o # # # # # . . o . . . o # # # # # . . o
    . o # # # # # . . o . . . o # # # # # . . o
    . o # # # # # # # o . . . o # # # # # # # o
    o . o o o . # # # # o o o . O O O . # # # #
    . o . . . o # # # # # . . O . . . O # # # #
    . o . . . o # # # # # . . O . . . O # # # #
    # o . . . o # # # # # # # O . . . O # # # #
    # # o o o . O O O . # # # # O O O . o o o .
    # # # . . O . . . O # # # # # . . o . . . o
    # # # . . O . . . O # # # # # . . o . . . o
    # # # # # O . . . O # # # # # # # o . . . o
    o . # # # # O O O . o o o . # # # # o o o .
    . o # # # # # . . o . . . o # # # # # . . o
    . o # # # # # . . o . . . o # # # # # . . o
    . o # # # # # # # o . . . o # # # # # # # o
    o . o o o . # # # # o o o . o o o . # # # #
    . o . . . o # # # # # . . o . . . o # # # #
)";

}  // namespace

// A sixth entry would not compile, as Five has room for five.
Five lightning()
{
    return {layoutFromGrid(FIRST), layoutFromGrid(SECOND), layoutFromGrid(THIRD), layoutFromGrid(PLENTY),
            layoutFromGrid(STRIPES)};
}

}  // namespace zorvanek::layouts

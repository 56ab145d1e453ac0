/*
 * Holds five maps as text and turns them into layouts on each call of captureZone, with nothing
 * kept between calls. What a character means is settled by layoutFromGrid. The raw strings also
 * contain the line break after the opening bracket and the indent of each row. The grids are 14 by
 * 12, 18 by 16 twice, 14 by 12 again and 22 by 20.
 */
#include "Game/Campaign/Layouts/Layouts.h"
#include "Game/Maps/MapGrid.h"

namespace zorvanek::layouts {
namespace {

// A half turn maps this grid onto itself, so a changed cell needs its partner changed too: row 1,
// column 12 goes with row 12, column 3.
constexpr std::string_view FIRST = R"(
    # # # # . . . . . . . o O #
    O O . . . . . . . . . . O #
    o . . . . . . . . . . . . #
    . . . . + + + + + + . . . #
    . . . . + + + + + + . . . .
    . . . . + + + + + + . . . .
    . . . . + + + + + + . . . .
    . . . . + + + + + + . . . .
    # . . . + + + + + + . . . .
    # . . . . . . . . . . . . o
    # O . . . . . . . . . . O O
    # O o . . . . . . . # # # #
)";

// Mirrored both left to right and top to bottom, so an edit to one cell takes three more to keep
// the balance.
constexpr std::string_view SECOND = R"(
    # o . . . . o O # # O o . . . . o #
    o # . . . . . o # # o . . . . . # o
    . . . . . . . . . . . . . . . . . .
    . . + + + + + + + + + + + + + + . .
    . . + + + + + + + + + + + + + + . .
    o . . . . . . . . . . . . . . . . o
    O o . . . . . . . . . . . . . . o O
    # # . + + + + + + + + + + + + . # #
    # # . + + + + + + + + + + + + . # #
    O o . . . . . . . . . . . . . . o O
    o . . . . . . . . . . . . . . . . o
    . . + + + + + + + + + + + + + + . .
    . . + + + + + + + + + + + + + + . .
    . . . . . . . . . . . . . . . . . .
    o # . . . . . o # # o . . . . . # o
    # o . . . . o O # # O o . . . . o #
)";

constexpr std::string_view THIRD = R"(
    # O # O # O # O # # O # O # O # O #
    # O # O # O # O # # O # O # O # O #
    # O # O # O # o # # o # O # O # O #
    # O # O # o # . # # . # o # O # O #
    # O # o # o # . # # . # o # o # O #
    # O # o # . # + + + + # . # o # O #
    # o # o # . # + + + + # . # o # o #
    # o # . # . + + + + + + . # . # o #
    # o # . # . + + + + + + . # . # o #
    # o # . . . + + + + + + . . . # o #
    # . # . . . . . . . . . . . . # . #
    # . . . . . . . . . . . . . . . . #
    # . + + + + + . . . . + + + + + . #
    . . + + + + + . . . . + + + + + . .
    . . + + + + + . . . . + + + + + . .
    . . . . . . . . . . . . . . . . . .
)";

// The staircase splits the map evenly: 63 cells of + and 63 dots, with 42 of o among them.
constexpr std::string_view HALVES = R"(
    + + + + + + + + + + + + . .
    + o + o + o + o + o + o . o
    + + + + + + + + + + . . . .
    + o + o + o + o + o . o . o
    + + + + + + + + . . . . . .
    + o + o + o + o . o . o . o
    + + + + + + . . . . . . . .
    + o + o + o . o . o . o . o
    + + + + . . . . . . . . . .
    + o + o . o . o . o . o . o
    + + . . . . . . . . . . . .
    + o . o . o . o . o . o . o
)";

// The # in column 17 runs from row 1 to row 18, so only the last two rows have no # between the
// left part and the right.
constexpr std::string_view QUICKLY_NOW = R"(
    . . # O o o O # O o + + + + o O # o + o + o
    . . # o + + o # o + + + + + + o # + + + + +
    # # # # + + + # + + + . . + + + # o + o + o
    O o # # + . + # + + + . . + + + # + + + + +
    o + + + + + + # + + + + + + + + # o + o + o
    o + + . + + o # o + + + + + + + # + + + + +
    O o + + + o O # O o + + + + + o # o + o + o
    # # # # # # # # # + + + + + + O # + + + + +
    O o + + + o O # # + + + + + + o # o + o + o
    o + + + + + o + + + + + + + + + # + + + + +
    + + + + + + + + + + + + + + + + # o + o + o
    + + . . + + + + + + + . . + + o # + + + + +
    + + . . + + + + + + + . . + o O # o + o + o
    + + + + + + + + + + + + + + + + # + + + + +
    o + + + + + + + + + + + o + o o # o + o + o
    O o + + + + o O o + + o O + o O # + + + + +
    # # # # # # # # # # # # # # # # # # + o + o
    o + o + o + o + o + o + o + o + # # + + + +
    + + + + + + + + + + + + + + + + + o + o + o
    o + o + o + o + o + o + o + o + o + o + o +
)";

}  // namespace

// The braces fill a std::array, so leaving out an entry still compiles and puts a default layout
// last.
Five captureZone()
{
    return {layoutFromGrid(FIRST), layoutFromGrid(SECOND), layoutFromGrid(THIRD), layoutFromGrid(HALVES),
            layoutFromGrid(QUICKLY_NOW)};
}

}  // namespace zorvanek::layouts

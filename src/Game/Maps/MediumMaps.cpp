/*
 * Draws the ten medium maps as text, 18 marks wide and 16 high, and turns them into layouts in
 * mediumMaps(). A grid's place in that list decides its kind: the first six are the plain ones,
 * the next two hold the + of capture zones, and the last two the ~ of erosion zones. No plain grid
 * has a + or ~, so a grid that moves across these borders lands in the wrong group.
 */
#include "Game/Maps/MapGrid.h"
#include "Game/Maps/MapInfo.h"

namespace zorvanek {
namespace {

// Four boxes of 4 by 4 mirror each other across both middle lines. Each has two weak places in its
// wall, a dot towards the middle row and an o towards the middle column.
constexpr std::string_view BOXES = R"(
    . . . . . . . . . . . . . . . . . .
    . . # # # # . . . . . . # # # # . .
    . . # O O # . . . . . . # O O # . .
    . . # O O o . . . . . . o O O # . .
    . . # . # # . . . . . . # # . # . .
    . . . . . . . . . . . . . . . . . .
    . . . . . . . o o o o . . . . . . .
    . . . . . . . o . . o . . . . . . .
    . . . . . . . o . . o . . . . . . .
    . . . . . . . o o o o . . . . . . .
    . . . . . . . . . . . . . . . . . .
    . . # . # # . . . . . . # # . # . .
    . . # O O o . . . . . . o O O # . .
    . . # O O # . . . . . . # O O # . .
    . . # # # # . . . . . . # # # # . .
    . . . . . . . . . . . . . . . . . .
)";

// The spiral looks the same after a half turn, but not in a mirror, which would reverse its
// direction. An edit to one arm needs its partner at 17 - column, 15 - row.
constexpr std::string_view SWIRL = R"(
    . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . .
    . . . . . . . o o o o o # . . . . .
    . . . . . . o . . . . . . # # . . .
    . . . . . o . . . . . . . . . # . .
    . . # . o . . . . o o o . . . . # .
    . # . . o . . . o . . . o . . . # .
    . # . . o . . . O O . . . o . . # .
    . # . . o . . . O O . . . o . . # .
    . # . . . o . . . o . . . o . . # .
    . # . . . . o o o . . . . o . # . .
    . . # . . . . . . . . . o . . . . .
    . . . # # . . . . . . o . . . . . .
    . . . . . # o o o o o . . . . . . .
    . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . .
)";

// Marks stand only where row and column, counted from 0, add up to an even number. The pattern of
// O and o survives a half turn: the lone o inside the O at row 7, column 9 answers the one at row
// 8, column 8.
constexpr std::string_view CHECKERBOARD = R"(
    . . . . . . . . . . . . . . . . . .
    . # . # . # . # . # . # . # . # . .
    . . o . o . o . o . o . o . o . # .
    . # . O . O . O . O . O . O . o . .
    . . o . o . o . o . o . o . O . # .
    . # . O . O . O . O . O . o . o . .
    . . o . o . O . O . O . O . O . # .
    . # . O . O . O . o . O . o . o . .
    . . o . o . O . o . O . O . O . # .
    . # . O . O . O . O . O . o . o . .
    . . o . o . O . O . O . O . O . # .
    . # . O . o . o . o . o . o . o . .
    . . o . O . O . O . O . O . O . # .
    . # . o . o . o . o . o . o . o . .
    . . # . # . # . # . # . # . # . # .
    . . . . . . . . . . . . . . . . . .
)";

// The outer ring alternates # and O, and the ring within it o and dots, apart from the corners
// where the pattern shifts. The open middle is 14 by 12, as large as a whole small map. A half
// turn leaves the grid unchanged.
constexpr std::string_view JIGSAW = R"(
    # O # O # O # O # O # O # O # O # #
    O . o . o . o . o . o . o . o . o #
    # o . . . . . . . . . . . . . . . O
    O . . . . . . . . . . . . . . . o #
    # o . . . . . . . . . . . . . . . O
    O . . . . . . . . . . . . . . . o #
    # o . . . . . . . . . . . . . . . O
    O . . . . . . . . . . . . . . . o #
    # o . . . . . . . . . . . . . . . O
    O . . . . . . . . . . . . . . . o #
    # o . . . . . . . . . . . . . . . O
    O . . . . . . . . . . . . . . . o #
    # o . . . . . . . . . . . . . . . O
    O . . . . . . . . . . . . . . . o #
    # o . o . o . o . o . o . o . o . O
    # # O # O # O # O # O # O # O # O #
)";

// The left half mirrors the right except for the pair of o near the middle of the eleventh row,
// which has no partner. The map is therefore not quite the same for both sides.
constexpr std::string_view LIPS = R"(
    . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . .
    . . . . . O O O . . O O O . . . . .
    . . . . O O . O O O O . O O . . . .
    . . . O . . . . . . . . . . O . . .
    . O O . . . . . . . . . . . . O O .
    . # # . . . # # # # # # . . . # # .
    . . # # # # # # . . # # # # # # . .
    . o o . . . . . . . . . . . . o o .
    . . o o . . o o . . . . . . o o . .
    . . . o o o . . . . . . o o o . . .
    . . . . . o o o o o o o o . . . . .
    . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . .
)";

// Three bands of slanted stitches, each crossing two rows of #. The stitches move one column left
// per row in the first and last band and one column right in the middle one. The rightmost stitch
// of the last band changes from o to O halfway down.
constexpr std::string_view STITCH = R"(
    . . . . . . . . . . . . . . . . . .
    . . . . o o . . O O . . o o . . O O
    # # # o o # # O O # # o o # # O O #
    # # o o # # O O # # o o # # O O # #
    . o o . . O O . . o o . . O O . . .
    . . . . . . . . . . . . . . . . . .
    O O . . o o . . O O . . o o . . . .
    # O O # # o o # # O O # # o o # # #
    # # O O # # o o # # O O # # o o # #
    . . . O O . . o o . . O O . . o o .
    . . . . . . . . . . . . . . . . . .
    . . . . o o . . O O . . o o . . o o
    # # # o o # # O O # # o o # # o o #
    # # o o # # O O # # o o # # O O # #
    . o o . . O O . . o o . . O O . . .
    . . . . . . . . . . . . . . . . . .
)";

// The capture zones are a block of 6 by 4 inside the ring and a block of 2 by 2 in each corner
// outside it, 40 squares in all. Both halves mirror each other in either direction.
constexpr std::string_view HULL = R"(
    . . . . . . . . . . . . . . . . . .
    . + + . . . . . . . . . . . . + + .
    . + + . . o o o o o o o o . . + + .
    . . . o o O # # # # # # O o o . . .
    . . o O # . . . . . . . . # O o . .
    . o O . . . . . . . . . . . . O o .
    o o O . . . + + + + + + . . . O o o
    # o . . . . + + + + + + . . . . o #
    # o . . . . + + + + + + . . . . o #
    o o O . . . + + + + + + . . . O o o
    . o O . . . . . . . . . . . . O o .
    . . o O # . . . . . . . . # O o . .
    . . . o o O # # # # # # O o o . . .
    . + + . . o o o o o o o o . . + + .
    . + + . . . . . . . . . . . . + + .
    . . . . . . . . . . . . . . . . . .
)";

// The capture zone is one large plus sign made of five blocks of 4 by 4, so 80 squares. Four
// division signs stand above and below it and four multiplication signs at its sides, mirrored
// both ways.
constexpr std::string_view ARITHMETIC = R"(
    . . . . O . . . . . . . . O . . . .
    . . . # # # . . . . . . # # # . . .
    . . . . O . . + + + + . . O . . . .
    o . o . . . . + + + + . . . . o . o
    . o . . . . . + + + + . . . . . o .
    o . o . . . . + + + + . . . . o . o
    . . . + + + + + + + + + + + + . . .
    . . . + + + + + + + + + + + + . . .
    . . . + + + + + + + + + + + + . . .
    . . . + + + + + + + + + + + + . . .
    o . o . . . . + + + + . . . . o . o
    . o . . . . . + + + + . . . . . o .
    o . o . . . . + + + + . . . . o . o
    . . . . O . . + + + + . . O . . . .
    . . . # # # . . . . . . # # # . . .
    . . . . O . . . . . . . . O . . . .
)";

// Two rings, each one square wide, measure 14 by 12 and 8 by 6. Two squares of erosion zone
// separate them on every side, so no other square links the inner ring to the outer one.
constexpr std::string_view EVOLUTION = R"(
    ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~
    ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~
    ~ ~ # O o . . . . . . . . o O # ~ ~
    ~ ~ O ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ O ~ ~
    ~ ~ o ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ o ~ ~
    ~ ~ . ~ ~ # o . . . . o # ~ ~ . ~ ~
    ~ ~ . ~ ~ o ~ ~ ~ ~ ~ ~ o ~ ~ . ~ ~
    ~ ~ . ~ ~ . ~ ~ ~ ~ ~ ~ . ~ ~ . ~ ~
    ~ ~ . ~ ~ . ~ ~ ~ ~ ~ ~ . ~ ~ . ~ ~
    ~ ~ . ~ ~ o ~ ~ ~ ~ ~ ~ o ~ ~ . ~ ~
    ~ ~ . ~ ~ # o . . . . o # ~ ~ . ~ ~
    ~ ~ o ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ o ~ ~
    ~ ~ O ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ O ~ ~
    ~ ~ # O o . . . . . . . . o O # ~ ~
    ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~
    ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~
)";

// Erosion zones fill the four corners and the centre, each 4 by 4. Nine more squares at the top
// middle, 4, 3, 1 and 1 in the first four rows, have no match at the bottom, so the top and bottom
// halves differ.
constexpr std::string_view SKIRMISH = R"(
    ~ ~ ~ ~ O o . ~ ~ ~ ~ . o O ~ ~ ~ ~
    ~ ~ ~ ~ O o . ~ ~ ~ . . o O ~ ~ ~ ~
    ~ ~ ~ ~ O o . ~ . . . . o O ~ ~ ~ ~
    ~ ~ ~ ~ . o . ~ . . . . o . ~ ~ ~ ~
    O O O . # o . . . . . . o # . O O O
    o o o o . . # . o o . # . . o o o o
    . . . . . . . ~ ~ ~ ~ . . . . . . .
    . . . . . . o ~ ~ ~ ~ o . . . . . .
    . . . . . . o ~ ~ ~ ~ o . . . . . .
    . . . . . . . ~ ~ ~ ~ . . . . . . .
    o o o o . . # . o o . # . . o o o o
    O O O . # o . . . . . . o # . O O O
    ~ ~ ~ ~ . o . . . . . . o . ~ ~ ~ ~
    ~ ~ ~ ~ O o . . . . . . o O ~ ~ ~ ~
    ~ ~ ~ ~ O o . . . . . . o O ~ ~ ~ ~
    ~ ~ ~ ~ O o . . . . . . o O ~ ~ ~ ~
)";

}  // namespace

// The first six entries become online ids 6 to 11, so "Lips", entry 4, is id 10. The capture and
// erosion maps after them get no online id.
std::vector<Map> MapInfo::mediumMaps()
{
    return {
        {"Boxes", layoutFromGrid(BOXES)},
        {"Swirl", layoutFromGrid(SWIRL)},
        {"Checkerboard", layoutFromGrid(CHECKERBOARD)},
        {"Jigsaw", layoutFromGrid(JIGSAW)},
        {"Lips", layoutFromGrid(LIPS)},
        {"Stitch", layoutFromGrid(STITCH)},
        {"Hull", layoutFromGrid(HULL)},
        {"Arithmatic", layoutFromGrid(ARITHMETIC)},
        {"Evolution", layoutFromGrid(EVOLUTION)},
        {"Skirmish", layoutFromGrid(SKIRMISH)},
    };
}

}  // namespace zorvanek

/*
 * Supplies five layouts, the first looked up in MapInfo by name and the other four parsed from the
 * text grids here on each call. The grids grow from 14 by 12 through 18 by 16 to 22 by 20 twice. A
 * row must keep its width when it is edited, since every row of a grid has the same number of
 * cells.
 */
#include "Game/Campaign/Layouts/Layouts.h"
#include "Game/Maps/MapGrid.h"
#include "Game/Maps/MapInfo.h"

namespace zorvanek::layouts {
namespace {

// A half turn maps the grid onto itself. The 38 cells of ~ are thus two sets of 19, one at the
// upper right and one at the lower left, and an edit to one set belongs in the other as well.
constexpr std::string_view BLINK = R"(
    # o . . . . . . . . ~ ~ ~ ~
    o . . . . . . . . . ~ ~ ~ ~
    . . . . . . . . . o ~ ~ ~ ~
    . . . . . . . . o ~ ~ ~ ~ ~
    . . . . . O # # # ~ ~ O . .
    . . . . O # # # # # O . . .
    . . . O # # # # # O . . . .
    . . O ~ ~ # # # O . . . . .
    ~ ~ ~ ~ ~ o . . . . . . . .
    ~ ~ ~ ~ o . . . . . . . . .
    ~ ~ ~ ~ . . . . . . . . . o
    ~ ~ ~ ~ . . . . . . . . o #
)";

// Blocks of two by two cells start in rows 2, 5, 8, 11 and 14, with a full row of dots before,
// between and after them. The grid is mirrored both ways, so a change to one block goes with
// changes to its reflections.
constexpr std::string_view PATTERN = R"(
    . . . . . . . . . . . . . . . . . .
    . ~ ~ . . ~ ~ . O O . ~ ~ . . ~ ~ .
    . ~ ~ . . ~ ~ . O O . ~ ~ . . ~ ~ .
    . . . . . . . . . . . . . . . . . .
    . ~ ~ . . o o . . . . o o . . ~ ~ .
    . ~ ~ . . o o . . . . o o . . ~ ~ .
    . . . . . . . . . . . . . . . . . .
    . ~ ~ . . ~ ~ . O O . ~ ~ . . ~ ~ .
    . ~ ~ . . ~ ~ . O O . ~ ~ . . ~ ~ .
    . . . . . . . . . . . . . . . . . .
    . ~ ~ . . o o . . . . o o . . ~ ~ .
    . ~ ~ . . o o . . . . o o . . ~ ~ .
    . . . . . . . . . . . . . . . . . .
    . ~ ~ . . ~ ~ . O O . ~ ~ . . ~ ~ .
    . ~ ~ . . ~ ~ . O O . ~ ~ . . ~ ~ .
    . . . . . . . . . . . . . . . . . .
)";

// The + cells come in six clusters of seven, set in rows of 2, 3 and 2. Three lie in rows 3 to 9
// and three in rows 12 to 18.
constexpr std::string_view ROYAL = R"(
    # # # # # # O o . o . O # # # # O ~ ~ ~ ~ ~
    # # # # # O o . o . . . o # # # # O ~ ~ ~ ~
    # # # # O o . o . + + . . o # # # # O ~ ~ ~
    # # # O o . o . + + + . . . o # # # # O ~ ~
    # # O o . o . . + + . . ~ o . o # # # # O ~
    # O o . o . . . . . . . ~ ~ o . O # # # # O
    O o . o . + + . . + + . ~ ~ ~ o . o # # # #
    o . o . + + + . + + + . ~ ~ ~ ~ o . o # # #
    . o . . + + . . + + . . ~ ~ ~ ~ ~ o . o # #
    o . . . . . . . . . . . ~ ~ ~ ~ ~ ~ o . o #
    # o . o ~ ~ ~ ~ ~ ~ . . . . . . . . . . . o
    # # o . o ~ ~ ~ ~ ~ . . + + . . + + . . o .
    # # # o . o ~ ~ ~ ~ . + + + . + + + . o . o
    # # # # o . o ~ ~ ~ . + + . . + + . o . o O
    O # # # # O . o ~ ~ . . . . . . . o . o O #
    ~ O # # # # o . o ~ . . + + . . o . o O # #
    ~ ~ O # # # # o . . . + + + . o . o O # # #
    ~ ~ ~ O # # # # o . . + + . o . o O # # # #
    ~ ~ ~ ~ O # # # # o . . . o . o O # # # # #
    ~ ~ ~ ~ ~ O # # # # o . o . o O # # # # # #
)";

// Neither a mirror nor a half turn maps this grid onto itself, so a cell here has no partner to
// keep in step.
constexpr std::string_view SPORADIC = R"(
    ~ . . . . ~ . . . . . ~ ~ . . . . ~ ~ ~ . .
    ~ ~ . . . ~ . . ~ . . . . . ~ . . . ~ ~ . O
    ~ . . . . . . . ~ ~ . . . ~ ~ . . . . . . .
    ~ . . # # . . . ~ ~ . . . . . . . . . . . .
    . o . . . . o . ~ . . ~ . . . # . o . . . .
    O . . . ~ . . O . . . ~ . o . . . . . ~ ~ ~
    . . o . ~ ~ . . . . . . . . . . . o . . . .
    . . . . . . . . ~ ~ ~ . . . o . . . . . . .
    ~ . . . . . # . . . . . # # . . # . . . ~ .
    ~ . . ~ . o . . . . . . . . . . # . . . ~ ~
    ~ . . ~ ~ . . # # . o . ~ ~ ~ . . . . ~ ~ ~
    . . . ~ ~ ~ . . . O . . . ~ . . . # . . . ~
    . # . . ~ . O . . . . # . . o . . . . o . ~
    . . . . . . . . ~ ~ . . . . . . . . . . . .
    . . . o . ~ ~ . . . . . ~ ~ . . . ~ ~ . O .
    . ~ ~ ~ . . . . . ~ . O . ~ . # . . ~ ~ . .
    . ~ . . . o . . . ~ . . . . . # . . . . . #
    . . . . . . # . . ~ . . # . . . . . . . . #
    # . . O ~ . . . O . o . . . . . . ~ . . . .
    . . ~ ~ ~ . O . . . . . O . . ~ ~ ~ ~ ~ . .
)";

}  // namespace

Five erosionZone()
{
    // The name is the only link to the first map: its cells can't be edited here.
    return {MapInfo::named("Divided").layout, layoutFromGrid(BLINK), layoutFromGrid(PATTERN),
            layoutFromGrid(ROYAL), layoutFromGrid(SPORADIC)};
}

}  // namespace zorvanek::layouts

/*
 * Builds the one layout of the last level from a 22 by 20 text grid, anew on each call. Unlike its
 * neighbours it returns a single layout, not a Five, as this level has no sub-levels.
 */
#include "Game/Campaign/Layouts/Layouts.h"
#include "Game/Maps/MapGrid.h"

namespace zorvanek::layouts {
namespace {

// The 4s fill a block of 8 by 8 in the centre, rows 7 to 14. The four blocks of + near the corners
// are 4 by 4 each, so both kinds come to 64 cells.
constexpr std::string_view FINAL = R"(
    # # 2 1 . 1 # 1 . . . . . . 1 # 1 . 1 2 # #
    # 2 1 . . . 1 ~ ~ ~ ~ ~ ~ ~ ~ 1 . . . 1 2 #
    2 1 + + + + . ~ O ~ O O ~ O ~ . + + + + 1 2
    1 . + + + + . ~ ~ ~ ~ ~ ~ ~ ~ . + + + + . 1
    . . + + + + . ~ O ~ O O ~ O ~ . + + + + . .
    1 . + + + + . ~ ~ ~ ~ ~ ~ ~ ~ . + + + + . 1
    # 1 . . . . . 4 4 4 4 4 4 4 4 . . . . . 1 #
    1 . o . . o . 4 4 4 4 4 4 4 4 . o . . o . 1
    . . . . . . . 4 4 4 4 4 4 4 4 . . . . . . .
    . . o . . o . 4 4 4 4 4 4 4 4 . o . . o . .
    . . o . . o . 4 4 4 4 4 4 4 4 . o . . o . .
    . . . . . . . 4 4 4 4 4 4 4 4 . . . . . . .
    1 . o . . o . 4 4 4 4 4 4 4 4 . o . . o . 1
    # 1 . . . . . 4 4 4 4 4 4 4 4 . . . . . 1 #
    1 . + + + + . ~ ~ ~ ~ ~ ~ ~ ~ . + + + + . 1
    . . + + + + . ~ O ~ O O ~ O ~ . + + + + . .
    1 . + + + + . ~ ~ ~ ~ ~ ~ ~ ~ . + + + + . 1
    2 1 + + + + . ~ O ~ O O ~ O ~ . + + + + 1 2
    # 2 1 . . . 1 ~ ~ ~ ~ ~ ~ ~ ~ 1 . . . 1 1 #
    # # 2 1 . 1 # 1 . . . . . . 1 # 1 . 1 2 # #
)";

}  // namespace

MapLayout finalLevel()
{
    return layoutFromGrid(FINAL);
}

}  // namespace zorvanek::layouts

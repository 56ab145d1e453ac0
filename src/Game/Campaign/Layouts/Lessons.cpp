/*
 * Turns five text grids, all 14 by 12, into the layouts of the teaching levels. The place in the
 * returned list is the level's number, from 0 to LAST_LESSON, so swapping two entries would put a
 * level's hints on the wrong map.
 */
#include "Game/Campaign/Layouts/Layouts.h"
#include "Game/Maps/MapGrid.h"

namespace zorvanek::layouts {
namespace {

// The dots leave a field of 6 by 6, 36 cells, inside a frame of #.
constexpr std::string_view GETTING_STARTED = R"(
    # # # # # # # # # # # # # #
    # # # # # # # # # # # # # #
    # # # # # # # # # # # # # #
    # # # # . . . . . . # # # #
    # # # # . . . . . . # # # #
    # # # # . . . . . . # # # #
    # # # # . . . . . . # # # #
    # # # # . . . . . . # # # #
    # # # # . . . . . . # # # #
    # # # # # # # # # # # # # #
    # # # # # # # # # # # # # #
    # # # # # # # # # # # # # #
)";

// The halves mirror each other with A facing 1 and B facing 2: eight A and three B on the left,
// eight 1 and three 2 on the right.
constexpr std::string_view EVOLUTION = R"(
    # # # # # # # # # # # # # #
    # # # # # # # # # # # # # #
    # # O o . . . . . . o O # #
    # # o . A . . . . 1 . o # #
    # # . A B A . . 1 2 1 . # #
    # # . A B A . . 1 2 1 . # #
    # # . A B A . . 1 2 1 . # #
    # # o . A . . . . 1 . o # #
    # # O o . . . . . . o O # #
    # # # # # # # # # # # # # #
    # # # # # # # # # # # # # #
    # # # # # # # # # # # # # #
)";

// C faces 3 and B faces 2 across the middle, but A and 1 face each other from bottom to top.
constexpr std::string_view LOCKED_DOWN = R"(
    # # # # # # # # # # # # # #
    # # O o . . 1 1 . . o O # #
    # O o . . . . . . . . o O #
    # o . . . . C 3 . . . . o #
    # . . . . . C 3 . . . . . #
    # . B . C C C 3 3 3 . 2 . #
    # . B . C C C 3 3 3 . 2 . #
    # . . . . . C 3 . . . . . #
    # o . . . . C 3 . . . . o #
    # O o . . . . . . . . o O #
    # # O o . . A A . . o O # #
    # # # # # # # # # # # # # #
)";

// Four full rows of ten: 2 and 1 above, A and B below, with the 1 and A rows nearest the middle.
constexpr std::string_view CONQUER = R"(
    # # # # # # # # # # # # # #
    # . . . . . . . . . . . . #
    # . 2 2 2 2 2 2 2 2 2 2 . #
    # . . . . . . . . . . . . #
    # . 1 1 1 1 1 1 1 1 1 1 . #
    # . . . . . . . . . . . . #
    # . . . . . . . . . . . . #
    # . A A A A A A A A A A . #
    # . . . . . . . . . . . . #
    # . B B B B B B B B B B . #
    # . . . . . . . . . . . . #
    # # # # # # # # # # # # # #
)";

// The 22 C and 22 3 in the centre mirror each other. Four single C stand apart from them, two on
// the side of the 3s, so copying one half over the other would lose that.
constexpr std::string_view NUCLEAR_OPTION = R"(
    . . . . o O # # O o . . . .
    . . . . . o O O o . . . . .
    . . C . . . o o . . . C . .
    . . . . C C C 3 3 3 . . . .
    o . . C C C C 3 3 3 3 . . o
    O o . C C C C 3 3 3 3 . o O
    O o . C C C C 3 3 3 3 . o O
    o . . C C C C 3 3 3 3 . . o
    . . . . C C C 3 3 3 . . . .
    . . C . . . o o . . . C . .
    . . . . . o O O o . . . . .
    . . . . o O # # O o . . . .
)";

}  // namespace

Five lessons()
{
    return {layoutFromGrid(GETTING_STARTED), layoutFromGrid(EVOLUTION), layoutFromGrid(LOCKED_DOWN),
            layoutFromGrid(CONQUER), layoutFromGrid(NUCLEAR_OPTION)};
}

}  // namespace zorvanek::layouts

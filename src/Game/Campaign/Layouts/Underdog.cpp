/*
 * Gathers five layouts from three sources: a map that MapInfo knows by name, three text grids
 * parsed here, and the last map of another level. A change to either borrowed map's source
 * therefore reaches this level too.
 */
#include "Game/Campaign/Layouts/Layouts.h"
#include "Game/Maps/MapGrid.h"
#include "Game/Maps/MapInfo.h"

namespace zorvanek::layouts {
namespace {

// Neither this grid nor THIRD has a mirror or half turn symmetry, so single cells can change
// without a partner.
constexpr std::string_view SECOND = R"(
    o . . # . . . . . . . o . .
    . . . . . . O . # . . . . .
    . # # . . # . . . . # . . .
    . . . . o . . . . . . . . .
    . o . . . . o o . . . . . .
    . . . . . . . . . o . . . .
    . . # . O . . . . . . . . #
    . . . . . . . # O # . . O .
    . . . . . . . # # . . . . .
    . o . . . o . . . . . . . .
    . . O . . . . . . . . o . #
    . . . . . . . . # . . . . .
)";

constexpr std::string_view THIRD = R"(
    # # # O o . . # # . . . . . . . . .
    # O O o . . o O # O o . . . . . . .
    O o o . . . . o O o . . . . . . . .
    o . . . . . . . o . . . . . . . . .
    . # # # # O o . . . . . . . . . . .
    . O O # # # O o . . . . . . . . . .
    . o o O O # # O o . . . o . . . . .
    . . . o o O O o . . # # O o . . . #
    . . . . . . o . . . O # # O o . . #
    . . o . . . . . . . o O O o . . . #
    # # O o . . . . o . . o o . . . . O
    O # # O o . # # O . . . . . . . . o
    o O O o . o O # # # O o . . . o o .
    o o o o . . o O O # # O . . . O O o
    O O O O o . . o o O O o . . . # # O
    # # # # O o . . . o . . . . o O # #
)";

// Each row has three #, in columns 2, 8 and 14 of the odd rows and 5, 11 and 17 of the even ones.
constexpr std::string_view FLOW = R"(
    . # . . . . . # . . . . . # . . . .
    . o . . # . . o . . # . . O . . # .
    . # . . O . . # . . o . . # . . o .
    . o . . # . . o . . # . . O . . # .
    . # . . O . . # . . o . . # . . o .
    . o . . # . . o . . # . . O . . # .
    . # . . O . . # . . o . . # . . o .
    . o . . # . . O . . # . . O . . # .
    . # . . O . . # . . O . . # . . o .
    . o . . # . . o . . # . . O . . # .
    . # . . O . . # . . o . . # . . o .
    . o . . # . . o . . # . . O . . # .
    . # . . O . . # . . o . . # . . o .
    . o . . # . . o . . # . . O . . # .
    . # . . O . . # . . o . . # . . o .
    . . . . # . . . . . # . . . . . # .
)";

}  // namespace

Five underdog()
{
    // infection builds all five of its maps and back takes the fifth, so reordering that list
    // changes what is played here. The temporary array lasts until the end of the return
    // statement, long enough to copy from.
    return {MapInfo::named("Islands").layout, layoutFromGrid(SECOND), layoutFromGrid(THIRD),
            layoutFromGrid(FLOW), infection().back()};
}

}  // namespace zorvanek::layouts

/*
 * Runs one infection wave in a single pass, writing copies straight to the board and reporting
 * which sides each source filled.
 */
#include "Rules/Infection.h"

namespace zorvanek {

std::vector<Division> spreadInfection(Board& board)
{
    std::vector<Division> divisions;
    SquareSet infected;
    for (int location = 0; location < board.size(); ++location) {
        const Square source = board[location];
        // Copies land on the board being scanned, so without this mark one at a higher location
        // would spread in the same wave.
        if (infected[location] || (source.state != CellState::A && source.state != CellState::B))
            continue;
        const Neighbours around = board.neighbours(location);
        Sides filled;
        for (const Side side : SIDES) {
            if (around[side] != NO_SQUARE && board[around[side]].state == CellState::Empty) {
                board[around[side]] = source;
                infected.set(around[side]);
                filled.add(side);
            }
        }
        if (!filled.empty())
            divisions.push_back({location, filled});
    }
    return divisions;
}

}  // namespace zorvanek

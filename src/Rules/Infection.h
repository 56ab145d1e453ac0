#pragma once

#include "Rules/Board.h"

#include <vector>

namespace zorvanek {

/// A cell that copied itself into the empty squares on these sides.
struct Division {
    int location;
    Sides sides;

    bool operator==(const Division&) const = default;
};

/// One wave of the Infection: every owned A-Cell and B-Cell, in board order, copies itself into its empty
/// neighbours. The copies neither spread nor start a chain.
std::vector<Division> spreadInfection(Board& board);

}  // namespace zorvanek

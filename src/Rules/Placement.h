#pragma once

#include "Rules/Board.h"

#include <optional>

namespace zorvanek {

/// Every way of playing, be it a tap, the computer, a replay or the network, comes down to one of these.
struct Move {
    CellType type = CellType::A;
    int location = 0;

    bool operator==(const Move&) const = default;
};

/// What the square becomes, or nothing where the move is illegal.
std::optional<CellState> placementResult(CellType played, CellState target, bool ownedByMover);

/// The same on a board. A location off the board is illegal.
std::optional<CellState> placementResult(const Board& board, Move move, Team mover);

}  // namespace zorvanek

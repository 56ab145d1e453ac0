/*
 * Works out what a square becomes when a cell is played on it; the overload taking a board checks
 * the location, then leaves the decision to the one that sees only states.
 */
#include "Rules/Placement.h"

namespace zorvanek {

std::optional<CellState> placementResult(CellType played, CellState target, bool ownedByMover)
{
    switch (played) {
    case CellType::A:
    case CellType::B:
    case CellType::C: {
        const int level = static_cast<int>(played) + 1;
        // Ownership does not matter here: a B-Cell (level 2) replaces a NeutralA (level 1).
        if (static_cast<int>(levelOf(target)) < level)
            return static_cast<CellState>(level);
        if (static_cast<int>(target) == level && ownedByMover)
            return static_cast<CellState>(level + 1);
        break;
    }
    case CellType::Virus:
        if (isOwned(target) && target != CellState::Wall && !ownedByMover)
            return CellState::Empty;
        break;
    }
    return std::nullopt;
}

std::optional<CellState> placementResult(const Board& board, Move move, Team mover)
{
    if (!board.contains(move.location))
        return std::nullopt;
    const Square target = board[move.location];
    return placementResult(move.type, target.state, target.owner == mover);
}

}  // namespace zorvanek

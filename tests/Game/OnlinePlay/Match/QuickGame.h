#pragma once

#include "Game/GameRecords/GameEntity.h"
#include "Rules/ChainReaction.h"
#include "Rules/Match.h"

#include <algorithm>

namespace zorvanek::test {

/// The legal move that leaves the fewest empty squares, and of those the one that gives the mover most.
inline Move quickestMove(const Match& match)
{
    const Team mover = match.currentSeat().team;
    Move best;
    std::pair<int, int> bestValue{-match.board().size(), 0};
    for (const CellType type : {CellType::A, CellType::B, CellType::C}) {
        for (Move move{type, 0}; move.location < match.board().size(); ++move.location) {
            if (!match.isLegal(move))
                continue;
            Board board = match.board();
            playMove(board, move, mover);
            const std::pair<int, int> value{-std::ranges::count(board, CellState::Empty, &Square::state),
                                            std::ranges::count(board, mover, &Square::owner)};
            if (value > bestValue) {
                bestValue = value;
                best = move;
            }
        }
    }
    return best;
}

/// The opening of an online game, put together apart from the code under test.
inline Match onlineOpening(const MapLayout& layout)
{
    return Match({.layout = layout, .seats = {{Team::Green}, {Team::Red}}, .stocks = {Stocks(8), Stocks(8)}});
}

inline void logMoves(GameEntity& game, const std::vector<Move>& moves)
{
    for (const Move move : moves)
        game.takeTurn(static_cast<int>(move.type), move.location);
}

}  // namespace zorvanek::test

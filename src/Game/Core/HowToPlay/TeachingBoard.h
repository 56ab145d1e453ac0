#pragma once

#include "Game/Core/Board/BoardView.h"

namespace zorvanek {

/// A small board with large cells, centred on its position. It always animates, and plays the simple chain.
class TeachingBoard : public BoardView {
public:
    explicit TeachingBoard(const Board& board);

    /// Plays a move, and calls `done` on the first frame on which no cell is changing any more. False, with
    /// nothing changed, where the move is illegal.
    bool play(Move move, Team mover, Action done);
    bool moveUnderway() const { return _moveWatch.active(); }
    /// Shows another board at once, and forgets the move under way.
    void layOut(const Board& board);

private:
    Handle _moveWatch;
};

}  // namespace zorvanek

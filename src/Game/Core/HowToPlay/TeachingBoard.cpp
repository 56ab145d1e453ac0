/*
 * Fits a small board to its share of the stage, and watches each frame of a move so as to report
 * its end.
 */
#include "Game/Core/HowToPlay/TeachingBoard.h"

#include <algorithm>

namespace zorvanek {
namespace {

/// The share of the pitch that a cell takes up.
constexpr double CELL_FILL = 0.95;

BoardStyle teachingStyle()
{
    const Point room = StageMetrics::tenths(0.5, 0.75);
    const double pitch = std::min(room.x, room.y);
    return {.pitch = pitch,
            .cellScale = CELL_FILL * pitch / MainStatics::texture("Grid").width(),
            .connectorBars = false,
            .alwaysAnimated = true,
            .rules = SIMPLE_CHAIN};
}

}  // namespace

TeachingBoard::TeachingBoard(const Board& board) : BoardView(board, {}, teachingStyle())
{
    // For 6 by 3 cells the pivot is 2.5 pitches across and 1 down, midway between the first and
    // last cell centres.
    setPivot(Point(board.columns() - 1, board.rows() - 1) * (style().pitch / 2));
}

bool TeachingBoard::play(Move move, Team mover, Action done)
{
    if (!changeState(move, mover))
        return false;
    _moveWatch = onFrame([this, done = std::move(done)] {
        if (flipping())
            return;
        // Cancelled before the call, so that a move started by `done` keeps its own watch.
        _moveWatch.cancel();
        done();
    });
    return true;
}

void TeachingBoard::layOut(const Board& board)
{
    _moveWatch.cancel();
    show(board);
}

}  // namespace zorvanek

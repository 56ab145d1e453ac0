/*
 * Lays out the practice squares and controls which of them can be seen and touched. boardWith
 * builds the contents, for the constructor and for clear; the show and hide calls go cell by cell
 * through fade.
 */
#include "Game/Tutorial/PracticeBoard.h"

#include <cstdlib>

namespace zorvanek {
namespace {

constexpr int SIDE = PracticeBoard::SIDE;
constexpr double DIM = 0.5;
constexpr Seconds FADE_TIME{0.5};

// Counts steps along rows and columns, not diagonals: location 31 is row 3, column 4, one step
// from the centre at row 4, column 4.
int stepsFromCenter(int location)
{
    return std::abs(location / SIDE - SIDE / 2) + std::abs(location % SIDE - SIDE / 2);
}

Board boardWith(Square center, Square neighbours)
{
    const auto onRing = [](int line) { return line == 0 || line == SIDE - 1; };
    Board board(SIDE, SIDE);
    for (int location = 0; location < board.size(); ++location) {
        if (onRing(board.columnOf(location)) || onRing(board.rowOf(location)))
            board[location].state = CellState::Void;
        else if (stepsFromCenter(location) == 1)
            board[location] = neighbours;
    }
    board[PracticeBoard::CENTER] = center;
    return board;
}

}  // namespace

PracticeBoard::PracticeBoard() : TeachingBoard(boardWith({}, {}))
{
    for (int location = 0; location < board().size(); ++location) {
        cell(location).setAlpha(0);
        cell(location).setTouchable(false);
    }
}

void PracticeBoard::clear(Square center, Square neighbours)
{
    layOut(boardWith(center, neighbours));
}

void PracticeBoard::showCenter(int reach)
{
    for (int location = 0; location < board().size(); ++location) {
        const int steps = stepsFromCenter(location);
        // Cells beyond the reach are left as they are. A reach of 1 shows the centre fully and its
        // four neighbours at 0.5.
        if (steps <= reach)
            fade(location, steps < reach ? 1 : DIM, steps == 0);
    }
}

void PracticeBoard::showAll()
{
    for (int location = 0; location < board().size(); ++location)
        fade(location, 1, true);
}

void PracticeBoard::hideAll()
{
    for (int location = 0; location < board().size(); ++location)
        fade(location, 0, false);
}

void PracticeBoard::fade(int location, double alpha, bool touchable)
{
    cell(location).setTouchable(touchable);
    // A fade still running is stopped first, or two tweens would pull at the same alpha.
    _fades.at(location).cancel();
    _fades.at(location) = cell(location).tween(FADE_TIME, {.alpha = alpha});
}

}  // namespace zorvanek

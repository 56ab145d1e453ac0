/*
 * Holds what the teaching levels share: hiding buttons, keeping the banner, lifting the limits on
 * taps after an undo and marking squares, while subclasses decide what to ask for through
 * introduce and followsHint.
 */
#include "Game/Core/Hints/Lesson.h"

namespace zorvanek {

Lesson::Lesson(MatchView& view, CellType bestType) : _view(view), _arrow(add<PointerArrow>())
{
    for (int seat = 0; seat < std::ssize(view.match().seats()); ++seat) {
        for (const CellType type : CELL_TYPES)
            view.seats().player(seat).selector(type).setVisible(type <= bestType);
    }
}

void Lesson::begin(Tutorial& banner)
{
    _banner = banner;
    introduce();
}

bool Lesson::takeTap(Move move)
{
    // After an undo followsHint is not even called, so its side effects, such as hiding the arrow,
    // do not happen either.
    return _hasPressedUndo || followsHint(move);
}

void Lesson::turnUndone()
{
    _hasPressedUndo = true;
    hideArrow();
    removeWhiteFlashes();
}

void Lesson::removeWhiteFlashes()
{
    for (int location = 0; location < _view.match().board().size(); ++location)
        _view.board().cell(location).removeWhiteFlash();
}

void Lesson::createWhiteFlashes(Square square)
{
    const Board& board = _view.match().board();
    for (int location = 0; location < board.size(); ++location) {
        if (board[location] == square)
            _view.board().cell(location).createWhiteFlash();
    }
}

}  // namespace zorvanek

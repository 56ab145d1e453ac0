/*
 * Teaches placing, evolving, undoing and the top bar, tying the later steps to page numbers of the
 * banner. The undo button and the top bar start hidden; pageTurned reveals them, or the player's
 * first tap on undo brings up the bar early. The page constants must match the order of the
 * Tutorial_01 texts.
 */
#include "Game/Core/Hints/FirstLesson.h"

#include "Game/Utils/KX_Selector.h"

namespace zorvanek {
namespace {

constexpr int EVOLVE_PAGE = 1;
constexpr int UNDO_PAGE = 4;
constexpr int TOP_BAR_PAGE = 5;

void reveal(Node& node)
{
    if (node.visible())
        return;
    node.setVisible(true);
    node.setAlpha(0);
    node.tween(1s, {.alpha = 1});
}

}  // namespace

FirstLesson::FirstLesson(MatchView& view, Node& undoButton)
    : Lesson(view, CellType::A), _undoButton(undoButton)
{
    undoButton.setVisible(false);
    view.percentBar().setVisible(false);
    onTap(undoButton, [this] { whiteFlashUndoTurn(); });
}

void FirstLesson::pageTurned()
{
    hideArrow();
    const int page = _banner->currentPlace();
    if (page == EVOLVE_PAGE)
        _view.board().cell(_playerCell).createWhiteFlash();
    else if (page == UNDO_PAGE && !_hasPressedUndo)
        revealUndoButton();
    else if (page == TOP_BAR_PAGE)
        revealTopBar();
}

void FirstLesson::turnUndone()
{
    // The base call hides the arrow, so it must come before revealTopBar points it at the bar.
    Lesson::turnUndone();
    // The undo that the banner asked for has itself brought up the page on the top bar.
    if (_banner->currentPlace() == TOP_BAR_PAGE)
        revealTopBar();
}

// Round 0 remembers the square of a legal move, and round 1 accepts only that square, so that the
// two A-Cells stack. An illegal tap in round 0 also returns true and is left to the rules.
bool FirstLesson::followsHint(Move move)
{
    if (round() == 0 && _view.match().isLegal(move)) {
        removeWhiteFlashes();
        _playerCell = move.location;
    }
    return round() != 1 || move.location == _playerCell;
}

void FirstLesson::revealUndoButton()
{
    reveal(_undoButton);
    _undoWhiteFlash = _undoButton.add<KX_Selector>(0.5, 0.7, false, Pulse{0.8, 1s});
    _arrow.pointAt(_undoButton, Side::Left);
}

void FirstLesson::whiteFlashUndoTurn()
{
    if (!_undoWhiteFlash)
        return;
    _undoWhiteFlash.dispose();
    if (!_view.percentBar().visible()) {
        _banner->setVisible(true);
        _banner->nextPage();
        revealTopBar();
    }
}

void FirstLesson::revealTopBar()
{
    _undoWhiteFlash.dispose();
    reveal(_view.percentBar());
    _arrow.pointAt(_view.percentBar(), Side::Bottom);
}

}  // namespace zorvanek

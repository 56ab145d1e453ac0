/*
 * Keeps a column of buttons for each seat and routes taps on them to the selection of the seat to
 * move. A tap selects a type, and a move hides the highlight and blocks taps. Showing the next or
 * any other turn updates the stocks and ends in beginTurn, which lifts the block.
 */
#include "Game/Core/Seats/SeatColumns.h"

#include "Game/Utils/KX_Selector.h"

namespace zorvanek {
namespace {

constexpr double OTHER_SELECTORS_ALPHA = 0.8;

}  // namespace

SeatColumns::SeatColumns(const std::vector<Seat>& seats, const std::vector<Corner>& corners,
                         const Position& position, const PlayerStyle& style)
    : _tileSelector(add<KX_Selector>(texture("Selector"), Pulse{}))
{
    // The seat number indexes the corners, the stocks and both arrays filled here, so their order
    // must agree.
    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        Player& added = add<Player>(seats[seat].team, corners.at(seat), position.stocks[seat], style);
        _playerArray.push_back(&added);
        _playedHere.push_back(!seats[seat].computer);
        for (const CellType type : CELL_TYPES) {
            CellSelector& selector = added.selector(type);
            onTap(selector, [this, seat, &selector] { cellSelectorHasBeenClicked(seat, selector); });
        }
    }
    beginTurn(position.currentPlayerNum);
}

void SeatColumns::select(CellType type)
{
    _selectedType = type;
    Player& mover = player(_currentPlayerNum);
    for (const CellType each : CELL_TYPES)
        mover.selector(each).setAlpha(each == type ? 1 : OTHER_SELECTORS_ALPHA);
    _tileSelector.setPosition(mover.selector(type).displayPosition());
    // The highlight takes the button's present scale, so a button must be resized before it is
    // selected.
    _tileSelector.setScale(mover.selector(type).scaleX());
    _tileSelector.setVisible(true);
}

void SeatColumns::beginMove(CellType type)
{
    _moveUnderway = true;
    _tileSelector.setVisible(false);
    Player& mover = player(_currentPlayerNum);
    mover.selector(type).scaleAndFadeWhenClicked();
    for (const CellType each : CELL_TYPES)
        mover.selector(each).removeWhiteFlash();
}

void SeatColumns::advance(const Position& position)
{
    // Until beginTurn runs, _currentPlayerNum still names the seat that has just moved.
    for (const CellType type : CELL_TYPES) {
        // Only the last mover has spent, and only the next has charged.
        for (const int seat : {_currentPlayerNum, position.currentPlayerNum})
            player(seat).selector(type).advance(position.stocks[seat][type]);
    }
    beginTurn(position.currentPlayerNum);
}

void SeatColumns::restoreState(const Position& position)
{
    for (int seat = 0; seat < std::ssize(_playerArray); ++seat) {
        for (const CellType type : CELL_TYPES)
            player(seat).selector(type).restoreState(position.stocks[seat][type]);
    }
    beginTurn(position.currentPlayerNum);
}

void SeatColumns::cellSelectorHasBeenClicked(int seat, CellSelector& selector)
{
    if (_moveUnderway)
        return;
    // A tap on another seat's button, or on one without stock, only gets its acknowledgement.
    if (seat == _currentPlayerNum && takesInput() && selector.stock().stored > 0) {
        // A refused tap hides the highlight but leaves the selected type as it was.
        if (!selectionGate || selectionGate(selector.type()))
            select(selector.type());
        else
            _tileSelector.setVisible(false);
    }
    selector.acknowledgeTap();
}

void SeatColumns::beginTurn(int seat)
{
    // Must precede the assignment, since it shrinks the buttons of the seat whose turn ends.
    player(_currentPlayerNum).revertSelectors();
    _currentPlayerNum = seat;
    _moveUnderway = false;
    if (isPhone() && takesInput())
        player(seat).increaseSelectorSizes();
    select(CellType::A);
    // Comes after select, which makes the highlight visible whichever seat is to move.
    _tileSelector.setVisible(takesInput());
}

}  // namespace zorvanek

#pragma once

#include "Engine/Scene/Signal.h"
#include "Game/Core/Seats/Player.h"
#include "Rules/Position.h"
#include "Rules/Seat.h"

namespace zorvanek {

/// All seats' buttons, and which cell type the seat to move has selected.
class SeatColumns : public Widget {
public:
    SeatColumns(const std::vector<Seat>& seats, const std::vector<Corner>& corners, const Position& position,
                const PlayerStyle& style);

    /// Asked when the seat to move taps a button that has stock; false keeps the selection as it was.
    std::function<bool(CellType)> selectionGate;

    Player& player(int seat) { return *_playerArray.at(seat); }
    CellType selectedType() const { return _selectedType; }
    /// Whether the seat to move is played by taps on this device.
    bool takesInput() const { return _playedHere[_currentPlayerNum]; }
    /// At first, every seat that is not the computer's is. It counts from the next turn shown.
    void setPlayedHere(int seat, bool playedHere) { _playedHere.at(seat) = playedHere; }

    /// Selects a type of the seat to move and puts the highlight behind it.
    void select(CellType type);
    /// The selected cell leaves for the board, and taps are ignored until the next turn is shown.
    void beginMove(CellType type);

    /// Shows the turn that follows the present one, with its A-Cell selected.
    void advance(const Position& position);
    /// Shows the turn of any position, with its A-Cell selected.
    void restoreState(const Position& position);

private:
    void cellSelectorHasBeenClicked(int seat, CellSelector& selector);
    void beginTurn(int seat);

    Node& _tileSelector;
    std::vector<Player*> _playerArray;
    std::vector<bool> _playedHere;
    int _currentPlayerNum = 0;
    CellType _selectedType = CellType::A;
    bool _moveUnderway = false;
};

}  // namespace zorvanek

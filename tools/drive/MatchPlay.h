#pragma once

#include "Game/Core/MatchConfig.h"
#include "Rules/Placement.h"

namespace zorvanek {
class GameManager;
class MatchView;
}  // namespace zorvanek

namespace zorvanek::drive {

class Driver;

/// From the main menu, starts a local match and runs until its title banner has gone. The nickname screen
/// and "How to Play" are closed on the way.
GameManager& startMatch(Driver& driver, const MatchConfig& config);

/// The open match, be it local, of the campaign or online.
MatchView& openMatch(Driver& driver);

/// Taps the selector, the cell and, online, Confirm, and runs until the move is over. A move that the game
/// refuses is no error: the board tells.
void play(Driver& driver, Move move);

}  // namespace zorvanek::drive

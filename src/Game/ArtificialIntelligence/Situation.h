#pragma once

#include "Game/ArtificialIntelligence/AISettings.h"
#include "Rules/Position.h"
#include "Rules/Seat.h"

#include <span>

namespace zorvanek {

/// What the opponent remembers of a square beyond what the board says.
struct AITile {
    /// The seat that last held the square. It is seat 0 where none has, and a move that is only being
    /// tried does not change it.
    int playerOwner = 0;
    bool activeCapturePoint = false;
};

/// Everything that the opponent reads while it thinks about one turn.
struct Situation {
    const AISettings& settings;
    std::span<const Seat> seats;
    const Position& position;
    /// By location.
    std::span<const AITile> tiles;

    const Board& board() const { return position.board; }
    int seat() const { return position.currentPlayerNum; }
    Team team() const { return seats[seat()].team; }

    /// Whether a seat could answer with that type on its next turn.
    bool isReady(int answeringSeat, CellType type) const
    {
        const Stock& stock = position.stocks[answeringSeat][type];
        return stock.stored > 0 || stock.numNeededForNextTile() <= 1;
    }
};

}  // namespace zorvanek

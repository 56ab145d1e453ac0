#pragma once

#include "Game/ArtificialIntelligence/Evaluation.h"
#include "Game/ArtificialIntelligence/Situation.h"
#include "Rules/Dice.h"
#include "Rules/Placement.h"

#include <optional>

namespace zorvanek {

/// The computer opponent. One serves all the computer seats of a match.
///
/// It looks one move ahead: it weighs every square for every cell type, tries the most promising ones on a
/// copy of the board, and picks among the best with a few rolls. It shows nothing and keeps no time.
class AI {
public:
    /// Seconds that a match waits before the computer moves, so that players can follow.
    static constexpr double MOVE_DELAY_TIME = 2;

    AI(AISettings settings, std::vector<Seat> seats, const Position& opening);

    /// Evaluates the turn of the seat to move. The position's dice decide among equally good squares, and
    /// then the choice, so the same position always brings the same move.
    void copyBoard(const Position& position);
    /// A legal move for the turn last evaluated. There always is one while the board has an empty square.
    std::optional<Move> chooseMove();

    const Evaluation& evaluation() const { return _evaluation; }

private:
    void noteOwners(const Position& position);
    void readStock(const Stocks& stocks, bool desperate);
    bool isDesperate(const Situation& situation) const;

    AISettings _settings;
    std::vector<Seat> _seats;
    std::vector<AITile> _tiles;
    /// Squares that were neither void nor neutral Walls when the match began.
    int _gameBoardSize = 0;
    Evaluation _evaluation;
    /// What is left of the evaluated position's dice.
    Dice _dice;
};

}  // namespace zorvanek

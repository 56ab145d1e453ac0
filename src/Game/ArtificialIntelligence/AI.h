#pragma once

#include "Game/ArtificialIntelligence/Evaluation.h"
#include "Game/ArtificialIntelligence/Situation.h"
#include "Rules/Placement.h"

#include <optional>

namespace zorvanek {

class Random;

/// The computer opponent. One serves all the computer seats of a match.
///
/// It looks one move ahead: it weighs every square for every cell type, tries the most promising ones on a
/// copy of the board, and picks among the best with a few rolls. It shows nothing and keeps no time.
class AI {
public:
    /// Seconds that a match waits before the computer moves, so that players can follow.
    static constexpr double MOVE_DELAY_TIME = 2;

    AI(AISettings settings, std::vector<Seat> seats, const Position& opening);

    /// Evaluates the turn of the seat to move. The generator decides among equally good squares.
    void copyBoard(const Position& position, Random& random);
    /// A legal move for the turn last evaluated. There always is one while the board has an empty square.
    std::optional<Move> chooseMove(Random& random) const;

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
};

}  // namespace zorvanek

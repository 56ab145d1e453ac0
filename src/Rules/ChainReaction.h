#pragma once

#include "Rules/Placement.h"

namespace zorvanek {

/// Where a simplified chain differs from that of a match.
struct ChainRules {
    /// A B-Cell that a C-Cell puts on an empty square spreads in its turn.
    bool filledCellsSpread = true;
    /// A C-Cell raises an A-Cell that the same move put on an empty square. This is what makes the
    /// outcome independent of the order in which spreads arrive.
    bool laterVisitsUpgrade = true;
};

/// The chain that the computer opponent reckons with and that the teaching boards show.
constexpr ChainRules SIMPLE_CHAIN{.filledCellsSpread = false, .laterVisitsUpgrade = false};

/// Something that happens to one square and may take time to show. The board already holds its result.
struct ChainStep {
    enum class Kind : std::uint8_t {
        Seed,      ///< An A-Cell was played on an empty square. Nothing follows.
        Fill,      ///< A division put a cell here that does not spread. Nothing follows.
        Transfer,  ///< A spread travelling towards `direction` converted this cell; it spreads next.
        Ring,      ///< A Wall or a Virus reached this cell; it spreads next.
        Divide,    ///< The cell spread and divides towards `sides`; the fills and Evolve follow.
        Evolve,    ///< The cell has divided and takes its new shape. Nothing follows.
        Settle,    ///< The cell spread with no room to divide; it evolves or bursts. Nothing follows.
    };

    Kind kind;
    Side direction = Side::Right;
    Sides sides;
    /// Divide and Settle: the spread reaches at least one neighbour.
    bool spreads = false;
    int location = 0;
    /// Spreads between the placement and this step, its own included.
    int depth = 0;

    /// Whether the square comes to rest after this step.
    bool isLast() const { return kind != Kind::Transfer && kind != Kind::Ring && kind != Kind::Divide; }
};

class ChainReaction;

/// Decides when a chain goes on.
class Pacer {
public:
    virtual ~Pacer() = default;
    /// Must hand the step to `chain.resume` once, now or later.
    virtual void pace(ChainReaction& chain, const ChainStep& step) = 0;
};

/// One placement and everything it sets off, played on a board that must outlive it.
class ChainReaction {
public:
    explicit ChainReaction(Board& board, ChainRules rules = {}) : _board(board), _rules(rules) {}

    /// Begins a move, forgetting any earlier one. False, with nothing changed, where it is illegal.
    bool changeState(Move move, Team mover, Pacer& pacer);
    void resume(const ChainStep& step);

    /// What a square that the move has changed held when the move began.
    Square original(int location) const { return _original[location]; }

private:
    void spillOver(int location, int depth);
    void divide(const ChainStep& step);
    void cascade(int location, CellState level, Side direction, int depth);
    /// The states of the neighbours that a spread from a square in state `level` converts, as a set of bits.
    std::uint16_t reachedBy(CellState level) const;
    void change(int location, CellState state);

    Board& _board;
    ChainRules _rules;
    Pacer* _pacer = nullptr;
    Team _mover = Team::None;
    /// The states of the level of the square played on; in a Virus move, the level that it destroys.
    std::uint16_t _destroyed = 0;
    SquareSet _visited;
    std::array<Square, MAX_SQUARES> _original;
};

/// Plays a whole move at once, depth first and without allocating. False where it is illegal.
bool playMove(Board& board, Move move, Team mover, ChainRules rules = {});

}  // namespace zorvanek

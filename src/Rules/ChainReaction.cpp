/*
 * Plays one placement and everything it sets off, writing each result to the board before handing
 * a step to the Pacer. changeState makes the first change, spillOver converts the neighbours a
 * spread reaches, divide fills the empty ones, and both send squares through cascade. resume
 * starts whatever a step leads to, so a pacer can delay it. _visited and _original let cascade
 * judge a square reached again by what it held when the move began.
 */
#include "Rules/ChainReaction.h"

namespace zorvanek {
namespace {

using Kind = ChainStep::Kind;

/// Under simplified rules the first spread to arrive wins, so this order is part of the rules.
constexpr std::array CONVERSION_ORDER{Side::Top, Side::Bottom, Side::Right, Side::Left};

constexpr std::uint16_t bitOf(CellState state)
{
    return static_cast<std::uint16_t>(1U << static_cast<unsigned>(state));
}

/// The states of a cell, neutral ones included, whose level passes the test, as a set of bits.
template <class Test>
constexpr std::uint16_t statesWhoseLevel(Test test)
{
    // Empty squares and Walls are not listed, so a mask built here never converts them.
    std::uint16_t states = 0;
    for (const CellState state :
         {CellState::A, CellState::NeutralA, CellState::B, CellState::NeutralB, CellState::C}) {
        if (test(levelOf(state)))
            states |= bitOf(state);
    }
    return states;
}

class ImmediatePacer final : public Pacer {
public:
    void pace(ChainReaction& chain, const ChainStep& step) override { chain.resume(step); }
};

/// What a spread from a B-Cell or C-Cell makes of a square, going by what it held when the move began.
CellState potentialState(CellState level, CellState original)
{
    // On an empty square a C-Cell makes a B and a B-Cell an A; either turns an A into a B, and a
    // C-Cell turns a B into a C.
    switch (levelOf(original)) {
    case CellState::Empty:
        return level == CellState::C ? CellState::B : CellState::A;
    case CellState::A:
        return CellState::B;
    default:
        return level;
    }
}

}  // namespace

bool ChainReaction::changeState(Move move, Team mover, Pacer& pacer)
{
    const std::optional<CellState> result = placementResult(_board, move, mover);
    if (!result)
        return false;

    // Only the address is kept, so the pacer must live until the last step has been resumed.
    _pacer = &pacer;
    _mover = mover;
    // Read before change() overwrites the square, because a Virus spreads by the level that it is
    // about to erase.
    const CellState target = levelOf(_board[move.location].state);
    _destroyed = statesWhoseLevel([target](CellState level) { return level == target; });
    _visited.reset();
    change(move.location, *result);
    if (*result == CellState::A)
        pacer.pace(*this, {.kind = Kind::Seed, .location = move.location, .depth = 1});
    else
        spillOver(move.location, 1);
    return true;
}

void ChainReaction::resume(const ChainStep& step)
{
    if (step.kind == Kind::Transfer || step.kind == Kind::Ring)
        spillOver(step.location, step.depth + 1);
    else if (step.kind == Kind::Divide)
        divide(step);
}

void ChainReaction::spillOver(int location, int depth)
{
    const CellState level = _board[location].state;
    const std::uint16_t reached = reachedBy(level);
    const Neighbours around = _board.neighbours(location);
    ChainStep step{.kind = Kind::Settle, .location = location, .depth = depth};

    if (level == CellState::B || level == CellState::C) {
        // Empty sides are noted before the conversions below run, because those chains may fill
        // them meanwhile; cascade then decides whether a filled square still rises.
        for (const Side side : SIDES) {
            if (around[side] != NO_SQUARE && _board[around[side]].state == CellState::Empty) {
                step.kind = Kind::Divide;
                step.sides.add(side);
                step.spreads = true;
            }
        }
    }
    for (const Side side : CONVERSION_ORDER) {
        if (around[side] != NO_SQUARE && (reached & bitOf(_board[around[side]].state)) != 0) {
            cascade(around[side], level, side, depth);
            step.spreads = true;
        }
    }
    _pacer->pace(*this, step);
}

void ChainReaction::divide(const ChainStep& step)
{
    const Neighbours around = _board.neighbours(step.location);
    for (const Side side : SIDES) {
        if (step.sides.has(side))
            cascade(around[side], _board[step.location].state, side, step.depth);
    }
    _pacer->pace(*this, {.kind = Kind::Evolve, .location = step.location, .depth = step.depth});
}

void ChainReaction::cascade(int location, CellState level, Side direction, int depth)
{
    ChainStep step{.kind = Kind::Ring, .direction = direction, .location = location, .depth = depth};
    // A Wall or a Virus passes on unchanged and needs no visit check: the new state is outside the
    // set that reachedBy gives for it, so the square is not converted again.
    if (level == CellState::Wall || level == CellState::Empty) {
        change(location, level);
        _pacer->pace(*this, step);
        return;
    }

    const bool visited = _visited[location];
    // Judging by the original prevents double raises: an A-Cell already made B stays B when a
    // C-Cell arrives, since A gives B again. An empty square filled with A does rise to B then, if
    // laterVisitsUpgrade is set.
    const CellState original = (visited ? _original[location] : _board[location]).state;
    const CellState potential = potentialState(level, original);
    if (visited && (!_rules.laterVisitsUpgrade || potential <= _board[location].state))
        return;

    change(location, potential);
    // Such a B spreads at once, without a Fill step for the pacer.
    if (original == CellState::Empty && potential == CellState::B && _rules.filledCellsSpread) {
        spillOver(location, depth + 1);
        return;
    }
    step.kind = original == CellState::Empty ? Kind::Fill : Kind::Transfer;
    _pacer->pace(*this, step);
}

std::uint16_t ChainReaction::reachedBy(CellState level) const
{
    constexpr std::uint16_t BY_B = statesWhoseLevel([](CellState below) { return below < CellState::B; });
    constexpr std::uint16_t BY_C = statesWhoseLevel([](CellState below) { return below < CellState::C; });
    switch (level) {
    case CellState::B:
        return BY_B;
    case CellState::C:
        return BY_C;
    case CellState::Wall:
        return bitOf(CellState::C);
    default:
        return _destroyed;
    }
}

void ChainReaction::change(int location, CellState state)
{
    // Only the first change of a move records the original; cascade reads an entry only where
    // _visited is set, so old ones do no harm.
    if (!_visited[location]) {
        _visited[location] = true;
        _original[location] = _board[location];
    }
    _board[location] = {state, state == CellState::Empty ? Team::None : _mover};
}

bool playMove(Board& board, Move move, Team mover, ChainRules rules)
{
    ImmediatePacer pacer;
    return ChainReaction(board, rules).changeState(move, mover, pacer);
}

}  // namespace zorvanek

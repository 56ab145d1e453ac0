/*
 * Draws a half-bar from a cell's membrane to the edge of its square wherever a neighbour has the
 * same level, so that two halves meet in one link. determineBranches stores the sides for each
 * square, and drawContent draws from that store without looking at neighbours. After a change on
 * the board, the square and its neighbours therefore need determineBranches again.
 */
#include "Game/Core/Board/ConnectorBars.h"

#include "Engine/Graphics/DrawList.h"

namespace zorvanek {
namespace {

/// Where the membrane of an A-Cell, a B-Cell and a C-Cell lies, in pitches from its centre.
constexpr std::array MEMBRANES{0.24, 0.36, 0.41};
constexpr double BAR_THICKNESS = 2;
constexpr double BAR_ALPHA = 0.75;

}  // namespace

ConnectorBars::ConnectorBars(const Board& board, double pitch, double cellScale)
    : _board(board),
      _pitch(pitch),
      _thickness(BAR_THICKNESS * HD_Multiplyer * cellScale),
      _branches(board.size())
{
    setAlpha(BAR_ALPHA);
}

void ConnectorBars::determineBranches(int location)
{
    // Assigning a whole new value also clears the old sides, so the early return below leaves a
    // square of any other level without bars.
    Branches& branches = _branches[location] = {.square = _board[location]};
    const CellState level = levelOf(_board[location].state);
    if (level != CellState::A && level != CellState::B && level != CellState::C)
        return;
    const Neighbours around = _board.neighbours(location);
    for (const Side side : SIDES) {
        if (around[side] != NO_SQUARE && levelOf(_board[around[side]].state) == level)
            branches.sides.add(side);
    }
}

void ConnectorBars::drawContent(DrawList& list, const DrawState& state) const
{
    DrawState tinted = state;
    for (int location = 0; location < _board.size(); ++location) {
        const Branches& branches = _branches[location];
        if (branches.sides.empty())
            continue;
        // The subtraction maps levels A to C to entries 0 to 2. With a pitch of 100, a B-Cell's
        // bar starts 36 from the centre and is 14 long, ending at 50, the square's edge.
        const double start = MEMBRANES.at(static_cast<int>(levelOf(branches.square.state)) - 1) * _pitch;
        const double length = _pitch / 2 - start;
        const std::array bySide{Rect(-_thickness / 2, -_pitch / 2, _thickness, length),
                                Rect(start, -_thickness / 2, length, _thickness),
                                Rect(-_thickness / 2, start, _thickness, length),
                                Rect(-_pitch / 2, -_thickness / 2, length, _thickness)};
        const Point center = Point(_board.columnOf(location), _board.rowOf(location)) * _pitch;
        tinted.tint = multiply(state.tint, teamColor(branches.square.owner));
        for (const Side side : SIDES) {
            const Rect& bar = bySide[static_cast<int>(side)];
            if (branches.sides.has(side))
                list.addQuad(tinted, {center + bar.origin(), bar.size()});
        }
    }
}

}  // namespace zorvanek

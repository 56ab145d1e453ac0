#include "Game/Core/Board/ConnectorBars.h"

#include "Engine/Graphics/DrawList.h"

namespace zorvanek {
namespace {

constexpr double BAR_LENGTH = 5;
constexpr double BAR_THICKNESS = 2;
constexpr double BAR_ALPHA = 0.75;

}  // namespace

ConnectorBars::ConnectorBars(const Board& board, double pitch, double cellScale)
    : _board(board), _pitch(pitch), _branches(board.size())
{
    setAlpha(BAR_ALPHA);
    const double length = BAR_LENGTH * HD_Multiplyer * cellScale;
    const double thickness = BAR_THICKNESS * HD_Multiplyer * cellScale;
    const double edge = pitch / 2;
    _bars = {Rect(-thickness / 2, -edge, thickness, length),
             Rect(edge - length, -thickness / 2, length, thickness),
             Rect(-thickness / 2, edge - length, thickness, length),
             Rect(-edge, -thickness / 2, length, thickness)};
}

void ConnectorBars::determineBranches(int location)
{
    Branches& branches = _branches[location] = {.team = _board[location].owner};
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
        const Point center = Point(_board.columnOf(location), _board.rowOf(location)) * _pitch;
        tinted.tint = multiply(state.tint, teamColor(branches.team));
        for (const Side side : SIDES) {
            const Rect& bar = _bars[static_cast<int>(side)];
            if (branches.sides.has(side))
                list.addQuad(tinted, {center + bar.origin(), bar.size()});
        }
    }
}

}  // namespace zorvanek

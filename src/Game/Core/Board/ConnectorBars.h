#pragma once

#include "Game/Utils/Widget.h"
#include "Rules/Board.h"

#include <vector>

namespace zorvanek {

/// The short bars that join neighbouring cells of one level, whoever owns them: the groups that a Virus
/// empties together. Each cell has its own half, in its own colour.
class ConnectorBars : public Widget {
public:
    ConnectorBars(const Board& board, double pitch, double cellScale);

    /// Makes one cell's bars follow the board as it is now.
    void determineBranches(int location);
    void hideBranches(int location) { _branches[location].sides = {}; }
    Sides branches(int location) const { return _branches[location].sides; }

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    struct Branches {
        Sides sides;
        Square square;
    };

    const Board& _board;
    double _pitch;
    double _thickness;
    std::vector<Branches> _branches;
};

}  // namespace zorvanek

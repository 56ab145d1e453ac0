#pragma once

#include "Game/Core/PostGame/MatchSummary.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

class Drawing;

/// The page of the post-game screen that plots each seat's number of cells, turn by turn.
class TurnGraph : public Widget {
public:
    explicit TurnGraph(const MatchSummary& summary);

    /// Where on the stage a line with so many cells after so many turns passes.
    Point plot(int turn, int cells) const;

private:
    void addAxes(Drawing& drawing);
    void labelTurns(Drawing& drawing);
    void labelCells(Drawing& drawing);
    void drawLine(Drawing& drawing, const std::vector<int>& history, Color color, double lift) const;

    Rect _frame;
    TextStyle _labelStyle;
    double _areaAlpha;
    int _turns = 0;
    int _topCount = 0;
};

}  // namespace zorvanek

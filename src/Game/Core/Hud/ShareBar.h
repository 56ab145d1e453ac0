#pragma once

#include "Game/Utils/Widget.h"
#include "Rules/Scoreboard.h"

namespace zorvanek {

class Quad;

/// The top bar: every seat's share of the board end to end, the part that is Walls stronger.
/// It is centred on its origin.
class ShareBar : public Widget {
public:
    struct Style {
        double shareAlpha = 0.5;
        double wallAlpha = 0.8;
    };

    ShareBar(const std::vector<Seat>& seats, const Style& style);

    /// Sets what the bars grow or shrink towards.
    void modifyPercentBar(const std::vector<Score>& scores);

private:
    struct Segment {
        Quad* share;
        Quad* walls;
        double targetWidth = 0;
        double wallFraction = 0;
    };

    void updatePercentBar();

    Rect _frame;
    std::vector<Segment> _segments;
};

}  // namespace zorvanek

#pragma once

#include "Game/Core/Seats/CellSelector.h"
#include "Game/Core/Seats/Corner.h"

namespace zorvanek {

struct PlayerStyle {
    /// From one button to the next, in tenths of the stage's height.
    double spacing = 0.9;
    /// See CellSelector.
    bool endlessFlash = false;
};

/// One seat on the screen: its column of four cell-type buttons. It lies at the stage's origin.
class Player : public Widget {
public:
    Player(Team team, Corner corner, const Stocks& stocks, const PlayerStyle& style = {});

    /// Where the top button stands.
    Point startingPoint() const { return _startingPoint; }
    CellSelector& selector(CellType type) { return *_selectors.at(static_cast<int>(type)); }

    /// On phones, the seat that is to move gets larger buttons.
    void increaseSelectorSizes();
    void revertSelectors();

private:
    Corner _corner;
    Point _startingPoint;
    int _step;
    std::array<CellSelector*, CELL_TYPES.size()> _selectors{};
};

}  // namespace zorvanek

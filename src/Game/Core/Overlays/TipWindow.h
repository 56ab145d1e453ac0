#pragma once

#include "Game/Core/Overlays/PopUp.h"
#include "Rules/Square.h"

namespace zorvanek {

/// Says why a placement was refused. It is centred on its origin, which belongs on the tapped cell.
class TipWindow : public PopUp {
public:
    TipWindow(CellType played, CellState target);

    /// The owner of the target is not needed: with the other owner the placement would have been legal.
    /// Empty for a pair that is always legal.
    static std::string sentence(CellType played, CellState target);
};

}  // namespace zorvanek

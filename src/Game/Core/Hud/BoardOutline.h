#pragma once

#include "Game/Utils/KX_UI.h"

namespace zorvanek {

/// A thin frame along the stage's edges, in the colour of the seat to move.
class BoardOutline : public KX_UI {
public:
    BoardOutline();

    void changeColors(Color color) { setTint(color); }
};

}  // namespace zorvanek

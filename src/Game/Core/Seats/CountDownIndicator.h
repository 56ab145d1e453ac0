#pragma once

#include "Game/Utils/Widget.h"
#include "Rules/Team.h"

#include <string_view>
#include <vector>

namespace zorvanek {

class KX_Selector;

/// The ring of pieces that shows the charge towards the next stored cell, centred on its origin.
class CountDownIndicator : public Widget {
public:
    /// A ring has 4, 8 or 10 pieces.
    CountDownIndicator(Team team, int pieces);

    /// Lights the first `charge` pieces, and lets a white pulse run along them.
    void changeState(int charge);

private:
    struct Piece {
        Node* picture;
        KX_Selector* flash;
    };

    std::vector<Piece> _pieces;
    Actor _pulses;
};

}  // namespace zorvanek

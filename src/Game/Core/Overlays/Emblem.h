#pragma once

#include "Game/Utils/Widget.h"
#include "Rules/Team.h"

namespace zorvanek {

/// A team's victory emblem around its origin, in a halo of its colour; without a team, that of a tie.
class Emblem : public Widget {
public:
    explicit Emblem(Team winner);

    /// From edge to edge, without the halo and before any scaling.
    double diameter() const { return _diameter; }

private:
    double _diameter = 0;
};

}  // namespace zorvanek

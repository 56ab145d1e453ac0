#pragma once

#include "Rules/Team.h"

namespace zorvanek {

/// One place in the turn order. Two seats may share a team; the first of them counts its cells.
struct Seat {
    Team team = Team::Green;
    bool computer = false;

    bool operator==(const Seat&) const = default;
};

}  // namespace zorvanek

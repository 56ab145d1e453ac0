#pragma once

#include "Rules/Placement.h"

namespace zorvanek {

/// One completed turn.
struct TurnRecord {
    /// The location of a skipped turn: the corner of the void ring.
    static constexpr int SKIPPED = 0;

    /// For a skipped turn, the type that was selected.
    CellType type = CellType::A;
    int location = SKIPPED;
    int currentPlayerNum = 0;
    /// The location alone does not tell: a map that has lost its ring can be played in the corner.
    bool skipped = false;

    Move move() const { return {type, location}; }

    bool operator==(const TurnRecord&) const = default;
};

}  // namespace zorvanek

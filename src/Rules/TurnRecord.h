#pragma once

#include "Rules/Placement.h"

namespace zorvanek {

/// One completed turn.
struct TurnRecord {
    /// The location of a skipped turn: the corner of the void ring, which is never a target.
    static constexpr int SKIPPED = 0;

    /// For a skipped turn, the type that was selected.
    CellType type = CellType::A;
    int location = SKIPPED;
    int currentPlayerNum = 0;
    /// Never set in a local match.
    bool surrendered = false;

    bool skipped() const { return location == SKIPPED; }
    Move move() const { return {type, location}; }

    bool operator==(const TurnRecord&) const = default;
};

}  // namespace zorvanek

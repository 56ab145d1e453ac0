#pragma once

#include "Rules/MapLayout.h"

#include <vector>

namespace zorvanek {

struct ErosionZone {
    SquareSet squares;
    /// Rounds that the zone lasts once it is its turn.
    int decayNum;

    bool operator==(const ErosionZone&) const = default;
};

/// The erosion zones still standing. One at a time, in an order drawn at the start, counts down a few
/// rounds and then decays: its neutral Walls become empty squares.
class ErosionZones {
public:
    static constexpr int MIN_ROUNDS = 3;
    static constexpr int MAX_ROUNDS = 6;

    ErosionZones() = default;
    ErosionZones(const MapLayout& layout, std::uint32_t seed);

    /// Counts a round, and returns the squares that decayed.
    SquareSet endRound(Board& board);

    /// The first is the one counting down.
    const std::vector<ErosionZone>& zones() const { return _zones; }

    bool operator==(const ErosionZones&) const = default;

private:
    std::vector<ErosionZone> _zones;
};

}  // namespace zorvanek

#pragma once

#include "Rules/Dice.h"
#include "Rules/MapLayout.h"

#include <optional>
#include <vector>

namespace zorvanek {

struct CaptureZone {
    SquareSet squares;
    /// Only an active zone can be claimed or run out of time.
    bool active = false;

    bool operator==(const CaptureZone&) const = default;
};

/// The capture zones still in play. A zone is promoted when one team owns all of it at the end of that
/// team's turn, or when the claim count runs out: its cells become Walls, its empty squares neutral Walls.
class CaptureZones {
public:
    /// Rounds until the active zones are promoted whoever holds them.
    static constexpr int CLAIM_ROUNDS = 10;

    CaptureZones() = default;
    /// Moving zones are active one or two at a time, and every promotion restarts the count.
    CaptureZones(const MapLayout& layout, bool moving, std::uint32_t seed);

    /// Promotes the zones that the team owns whole, and returns their squares.
    SquareSet claim(Board& board, Team team);
    /// Counts a round, and returns the squares promoted because it was the last.
    SquareSet endRound(Board& board);

    const std::vector<CaptureZone>& zones() const { return _zones; }
    /// The squares of all zones in play.
    SquareSet capturePoints() const;
    /// The squares of the moving zones that have been picked; none where zones do not move.
    SquareSet activeCapturePoints() const { return _picked; }
    /// The rounds left as last announced; nothing once a turn has ended with no zone in play.
    std::optional<int> counter() const { return _counter; }

    bool operator==(const CaptureZones&) const = default;

private:
    SquareSet promote(Board& board, int zone);
    void pickActiveCaptureZone();

    std::vector<CaptureZone> _zones;
    bool _moving = false;
    int _claimCount = 0;
    std::optional<int> _counter;
    SquareSet _picked;
    Dice _dice;
};

}  // namespace zorvanek

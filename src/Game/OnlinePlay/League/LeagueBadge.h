#pragma once

#include "Game/Utils/Widget.h"

#include <array>

namespace zorvanek {

/// A third of a division, with a badge of its own.
struct LadderBand {
    /// Counted from 1.
    int lastPlace;
    const char* badgeNumber;
};

inline constexpr std::array LADDER_BANDS{LadderBand{10, "03"}, LadderBand{25, "02"}, LadderBand{50, "01"}};

/// "Gold League" for "gold_2"; empty for a key that names no league.
std::string leagueTitle(const std::string& league);

/// The badge of a rank in a league around its origin, or the plain player icon where there is no league.
class LeagueBadge : public Widget {
public:
    /// The rank counts from 0, and a player who has none yet gets the best badge. The picture shrinks to
    /// `side` pixels where it is larger.
    LeagueBadge(const std::string& league, int rank, double side);
};

}  // namespace zorvanek

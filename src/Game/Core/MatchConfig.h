#pragma once

#include "Game/ArtificialIntelligence/AISettings.h"
#include "Game/Core/Seats/Corner.h"
#include "Rules/MapLayout.h"
#include "Rules/Seat.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvanek {

/// What a match needs to know of the campaign level that it is.
struct CampaignMatch {
    /// Names the analytics event that opens the match; it tells sub-levels apart.
    std::string startEvent;
    /// The level's own name, which names the closing events.
    std::string worldName;
    Difficulty difficulty = Difficulty::Easy;
};

/// What the local setup or the campaign chooses for a match. The round and turn limits are in the save.
struct MatchConfig {
    /// In turn order; at least one. In the campaign the first is the player.
    std::vector<Seat> seats;
    /// By seat.
    std::vector<Corner> corners;
    MapLayout layout;
    std::string mapName;
    /// Words such as "Infection" or "Tutorial_01"; unknown ones are ignored.
    std::vector<std::string> modes;
    AISettings ai;
    /// Nothing for a local game.
    std::optional<CampaignMatch> campaign;
};

}  // namespace zorvanek

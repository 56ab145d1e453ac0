#pragma once

#include "Game/Core/MatchConfig.h"

namespace zorvanek {

class SaveStore;

/// The optional rules of a match, from its mode words, its map and the limits in the save.
struct MatchModes {
    MatchModes(const MatchConfig& config, const SaveStore& save);

    bool infection;
    bool captureZoneMode;
    bool movingCaptureZone;
    bool erosionZoneMode;
    std::optional<int> roundLimit;
    std::optional<int> secondsPerTurn;
};

}  // namespace zorvanek

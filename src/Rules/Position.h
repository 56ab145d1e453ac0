#pragma once

#include "Rules/CaptureZones.h"
#include "Rules/Dice.h"
#include "Rules/ErosionZones.h"
#include "Rules/Stock.h"

namespace zorvanek {

/// Everything that decides how a match goes on, as it stands when a turn begins.
struct Position {
    Board board;
    /// By seat. The seat to move already has this turn's charge.
    std::vector<Stocks> stocks;
    /// The seat to move.
    int currentPlayerNum = 0;
    /// Rounds completed.
    int roundCounter = 0;
    /// Rounds left, where there is a round limit.
    std::optional<int> roundsLeft;
    CaptureZones captureZones;
    ErosionZones erosionZones;
    /// What the computer draws on for this turn. Each turn rolls it on, so the same turns meet the same luck.
    Dice dice;

    bool operator==(const Position&) const = default;
};

}  // namespace zorvanek

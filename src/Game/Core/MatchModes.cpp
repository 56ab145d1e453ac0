#include "Game/Core/MatchModes.h"

#include "Platform/SaveStore.h"

#include <algorithm>

namespace zorvanek {
namespace {

// The top of each slider stands for no limit.
constexpr int UNLIMITED_ROUNDS = 100;
constexpr int UNLIMITED_SECONDS = 30;
constexpr int LIGHTNING_ROUNDS = 10;

bool contains(const auto& list, const auto& value)
{
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

MatchModes::MatchModes(const MatchConfig& config, const SaveStore& save)
    : infection(contains(config.modes, "Infection")),
      captureZoneMode(contains(config.layout.codes(), MapCode::CapturePoint)),
      movingCaptureZone(contains(config.modes, "MovingCaptureZone")),
      erosionZoneMode(contains(config.modes, "ErosionZone") ||
                      contains(config.layout.codes(), MapCode::ErosionCell)),
      roundLimit(save.getInt("GameLength")),
      secondsPerTurn(save.getInt("TurnLength"))
{
    if (contains(config.modes, "Lightning"))
        roundLimit = roundLimit.value_or(LIGHTNING_ROUNDS);
    else if (roundLimit == UNLIMITED_ROUNDS)
        roundLimit.reset();
    if (secondsPerTurn == UNLIMITED_SECONDS)
        secondsPerTurn.reset();
}

}  // namespace zorvanek

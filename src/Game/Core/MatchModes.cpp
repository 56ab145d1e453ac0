/*
 * Works out a match's optional rules once, at construction: flags from the mode words and map
 * codes, limits from the save. In the two limits an empty optional means that there is none.
 */
#include "Game/Core/MatchModes.h"

#include "Game/Core/MatchLimits.h"
#include "Platform/SaveStore.h"

#include <algorithm>

namespace zorvanek {
namespace {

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
      roundLimit(GAME_LENGTH.stored(save)),
      secondsPerTurn(TURN_LENGTH.stored(save))
{
    // Under Lightning a missing value becomes 10 rounds but a stored one is kept, even 100, which
    // the other modes turn into no limit.
    if (contains(config.modes, "Lightning"))
        roundLimit = roundLimit.value_or(LIGHTNING_ROUNDS);
    else if (roundLimit == GAME_LENGTH.unlimited)
        roundLimit.reset();
    if (secondsPerTurn == TURN_LENGTH.unlimited)
        secondsPerTurn.reset();
}

}  // namespace zorvanek

#pragma once

#include "Game/Core/MatchModes.h"

#include <span>

namespace zorvanek {

/// What a hint banner is about. The first five are the teaching levels.
enum class HintKey {
    Tutorial_01,
    Tutorial_02,
    Tutorial_03,
    Tutorial_04,
    Tutorial_05,
    TutorialCaptureZone,
    TutorialErosionZone,
    TutorialInfection,
};

/// The teaching level that a match is, if any.
std::optional<HintKey> lessonOf(const MatchConfig& config);

/// The hints that a match calls for, by its mode words or as the first ever with its kind of zone; of
/// several, the last. Notes in the save which zones the player has now met.
std::optional<HintKey> takeHintKey(const MatchConfig& config, const MatchModes& modes, SaveStore& save);

/// At least two.
std::span<const std::string_view> hintPages(HintKey key);

}  // namespace zorvanek

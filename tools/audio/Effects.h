#pragma once

#include "Track.h"

namespace zorvanek::audio {

enum class Scale { C, D, E };
inline constexpr int NOTES_PER_SCALE = 8;

/// Note 1 to 8 of a scale. The three are one pentatonic scale begun on C, D and E, each on its own
/// instrument, so notes that overlap in a chain reaction never clash.
Track scaleNote(Scale scale, int number);

Track winSting();
Track loseSting();

}  // namespace zorvanek::audio

#pragma once

#include "Track.h"

namespace zorvanek::audio {

/// Puts a track in a soft hall whose echo falls by 60 dB in `decaySeconds`; `wet` is the echo's level.
void addReverb(Track& track, double decaySeconds, double wet);

}  // namespace zorvanek::audio

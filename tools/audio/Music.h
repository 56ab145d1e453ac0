#pragma once

#include "Track.h"

namespace zorvanek::audio {

// Each piece swells out of silence and sinks back into it, so its loop has no seam to hear.

/// Open and welcoming, with a tune on the bells.
Track menuMusic();
/// The match pieces have no tune: they leave that to the chain reactions.
Track driftingMatchMusic();
Track ponderingMatchMusic();

}  // namespace zorvanek::audio

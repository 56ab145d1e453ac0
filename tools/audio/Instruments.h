#pragma once

#include "Track.h"

namespace zorvanek::audio {

/// Something struck: one note of it, ringing until it has died away.
using Mallet = Signal (*)(int pitch);

/// Wooden, round and short.
Signal marimba(int pitch);
/// Metal bars with a slow shimmer.
Signal vibraphone(int pitch);
/// A small glassy bell.
Signal celesta(int pitch);

/// How a held sound comes and goes, in seconds.
struct Swell {
    double attack;
    double held;  ///< from the start until the release begins
    double release;
};

/// A warm, breathing chorus, spread across both speakers.
void addPad(Track& track, int pitch, double atSeconds, const Swell& swell, double gain);
/// A plain low tone, with just enough overtone to be heard on a small speaker.
void addBass(Track& track, int pitch, double atSeconds, const Swell& swell, double gain);

}  // namespace zorvanek::audio

#pragma once

#include <cmath>

namespace zorvanek::audio {

/// MIDI numbers of the notes in use. Everything is in C major, so any effect suits any bar of the music.
// clang-format off
enum Pitch : int {
    C2 = 36, D2 = 38, E2 = 40, F2 = 41, G2 = 43, A2 = 45,
    C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
    C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
    C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, B5 = 83,
    C6 = 84, D6 = 86, E6 = 88,
};
// clang-format on

inline double hertz(int pitch)
{
    return 440 * std::exp2((pitch - A4) / 12.0);
}

}  // namespace zorvanek::audio

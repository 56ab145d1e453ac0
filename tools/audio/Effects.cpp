/*
 * Composes the game's short sounds by mixing struck notes and pads into a Track of fixed length,
 * then passes it through finished() for hall, fade and final level. In the two stings a running
 * time in seconds places the notes, and it steers some of their gains and pans as well.
 */
#include "Effects.h"

#include "Instruments.h"
#include "Pitch.h"
#include "Reverb.h"

#include <array>

namespace zorvanek::audio {
namespace {

/// Low enough for several notes to ring together.
constexpr double NOTE_PEAK = 0.36;
constexpr double STING_PEAK = 0.6;

Track finished(Track track, double hallSeconds, double peak)
{
    // The order matters: the echo has to be in place before the fade takes it to zero, and the
    // peak can be set only once both have changed the samples.
    addReverb(track, hallSeconds, 0.3);
    track.fadeOut(hallSeconds / 2);
    track.normalise(peak);
    return track;
}

}  // namespace

Track scaleNote(Scale scale, int number)
{
    constexpr std::array PENTATONIC{C4, D4, E4, G4, A4, C5, D5, E5, G5, A5};
    constexpr std::array<Mallet, 3> MALLETS{marimba, vibraphone, celesta};
    const auto first = static_cast<std::size_t>(scale);
    const double height = (number - 1.0) / (NOTES_PER_SCALE - 1);

    // A run travels from left to right, and eases off as it climbs to where the ear is keener.
    Track track(scale == Scale::C ? 1.4 : 2.0);
    // Scale E starts at index 2, so its note 8 reads index 2 + 8 - 1 = 9, the last of the ten
    // pitches. Pan runs from -0.25 at note 1 to 0.25 at note 8.
    track.add(MALLETS.at(first)(PENTATONIC.at(first + number - 1)), 0, 1, 0.5 * height - 0.25);
    return finished(std::move(track), 1.3, NOTE_PEAK * (1 - 0.25 * height));
}

Track winSting()
{
    constexpr double STEP = 0.105;
    Track track(4.5);
    double time = 0;
    for (const Pitch pitch : {G3, C4, E4, G4, C5, D5}) {
        track.add(marimba(pitch), time, 0.6 + 0.5 * time, time - 0.4);
        track.add(celesta(pitch + 12), time, 0.2, 0.4 - time);
        time += STEP;
    }
    time += STEP;
    for (const Pitch pitch : {C4, G4, E5})
        track.add(vibraphone(pitch), time, 0.5);
    for (const Pitch pitch : {C3, G3, E4, G4, D5})
        addPad(track, pitch, time - 0.3, {0.4, 1.1, 2.2}, 0.1);
    double sparkle = 0.5;
    for (const Pitch pitch : {G5, C6, E6}) {
        track.add(celesta(pitch), time, sparkle, sparkle - 0.3);
        time += 2 * STEP;
        sparkle *= 0.75;
    }
    return finished(std::move(track), 2.4, STING_PEAK);
}

Track loseSting()
{
    Track track(4.5);
    double time = 0;
    double step = 0.26;
    for (const Pitch pitch : {E5, C5, B4, E4}) {
        track.add(vibraphone(pitch), time, 0.7, 0.3 - 0.5 * time);
        time += step;
        step *= 1.15;  // slowing, like a sigh
    }
    for (const Pitch pitch : {A3, C4, A4})
        track.add(vibraphone(pitch), time, 0.4);
    // The chord lands near 1.3 s, which puts this early start at about 0.7 s. It must not fall
    // below zero, as sample positions are unsigned.
    for (const Pitch pitch : {A2, E3, C4})
        addPad(track, pitch, time - 0.6, {0.7, 1.2, 2.0}, 0.12);
    return finished(std::move(track), 2.4, STING_PEAK * 0.8);
}

}  // namespace zorvanek::audio

/*
 * Turns written scores into finished stereo tracks. Each public function hands perform() a Piece,
 * and perform() lays bass, pad, broken chord and tune into one Track, bar by bar, before it adds
 * reverb, fades the tail and sets the peak. Notes and strokes are placed in beats and become
 * seconds only in perform(), so a change of tempo moves them, their echoes and the track's length
 * together.
 */
#include "Music.h"

#include "Instruments.h"
#include "Pitch.h"
#include "Reverb.h"

#include <array>

namespace zorvanek::audio {
namespace {

constexpr int BEATS_PER_BAR = 8;
// Room after the last bar for what still rings: a pad outlasts its bar by 3.0 - 0.8 = 2.2 s. The
// final fade covers this same stretch, so it leaves the bars themselves alone.
constexpr double TAIL_SECONDS = 3.5;
constexpr double PEAK = 0.85;

struct Note {
    double beat;
    Pitch pitch;
};

struct Bar {
    Pitch bass;
    std::array<Pitch, 4> chord;
    double ripple;  ///< loudness of the broken chord, 0 to 1
    // May be left out of a bar, which makes it empty, as in both match pieces.
    std::vector<Note> tune;
};

/// One stroke of the broken chord that ripples through every bar.
struct Stroke {
    double beat;
    // Index into Bar::chord, 0 to 3; at() throws beyond that. It also sets the pan, from -0.45 for
    // note 0 to 0.45 for note 3.
    std::size_t chordNote;
    double accent;
};

struct Piece {
    double beatSeconds;
    Mallet rippleMallet;
    std::vector<Stroke> ripple;
    std::vector<Bar> bars;
};

/// A note and its echoes, which cross from side to side.
void addEchoing(Track& track, const Signal& note, double atSeconds, double gain, double pan,
                double echoSeconds)
{
    track.add(note, atSeconds, gain, pan);
    // The first echo goes to the side opposite the note, or to the left if the note is centred.
    // The gains fall to 0.28, 0.112 and 0.0448 of the note's own.
    double side = pan < 0 ? 0.7 : -0.7;
    for (int echo = 1; echo <= 3; ++echo, side = -side)
        track.add(note, atSeconds + echo * echoSeconds, gain * 0.7 * std::pow(0.4, echo), side);
}

Track perform(const Piece& piece)
{
    const double barSeconds = BEATS_PER_BAR * piece.beatSeconds;
    Track track(barSeconds * static_cast<double>(piece.bars.size()) + TAIL_SECONDS);
    double start = 0;
    for (const Bar& bar : piece.bars) {
        // Low notes blur when they overlap, so the bass changes sooner than the chord above it.
        addBass(track, bar.bass, start, {1.6, barSeconds - 0.9, 1.6}, 0.12);
        for (const Pitch pitch : bar.chord)
            addPad(track, pitch, start, {2.4, barSeconds - 0.8, 3.0}, 0.085);
        // A bar whose ripple is 0 gives its strokes a gain of 0, so it sounds without the broken
        // chord.
        for (const Stroke& stroke : piece.ripple)
            addEchoing(track, piece.rippleMallet(bar.chord.at(stroke.chordNote) + 12),
                       start + stroke.beat * piece.beatSeconds, 0.17 * bar.ripple * stroke.accent,
                       0.3 * static_cast<double>(stroke.chordNote) - 0.45, 0.75 * piece.beatSeconds);
        for (const Note& note : bar.tune)
            addEchoing(track, celesta(note.pitch), start + note.beat * piece.beatSeconds, 0.3,
                       (note.pitch - G5) / 30.0, 1.5 * piece.beatSeconds);
        start += barSeconds;
    }
    // The echo needs 4.5 s to die away but the tail lasts 3.5 s, so the fade must follow the
    // reverb for the track to end in silence. The peak is set last because both steps change it.
    addReverb(track, 4.5, 0.4);
    track.fadeOut(TAIL_SECONDS);
    track.normalise(PEAK);
    return track;
}

}  // namespace

// At 72 beats a minute a bar lasts 8 * 60 / 72 = 6.67 s, so twelve bars and the tail make 83.5 s.
Track menuMusic()
{
    return perform({
        .beatSeconds = 60.0 / 72,
        .rippleMallet = marimba,
        .ripple = {{0, 0, 1},
                   {1, 1, 0.6},
                   {1.5, 2, 0.7},
                   {3, 3, 0.8},
                   {4, 1, 0.8},
                   {5, 2, 0.55},
                   {5.5, 3, 0.65},
                   {7, 2, 0.5}},
        .bars =
            {
                {C2, {G3, C4, E4, G4}, 0, {{3, G5}, {4, D6}, {6, C6}}},
                {F2, {F3, A3, E4, G4}, 0.5, {{2, A5}, {4, G5}}},
                {C2, {G3, C4, E4, G4}, 0.8, {{0, E5}, {1.5, G5}, {3, D6}, {4, C6}, {7, G5}}},
                {A2, {G3, C4, E4, A4}, 0.8, {{0, A5}, {3, G5}, {4, E5}}},
                {F2, {F3, A3, C4, G4}, 0.9, {{0, C5}, {1.5, E5}, {3, A5}, {4, G5}, {7, E5}}},
                {G2, {G3, B3, D4, A4}, 0.9, {{0, D5}, {4, E5}, {6, G5}}},
                {A2, {A3, C4, E4, G4}, 1, {{0, A5}, {1.5, C6}, {3, E6}, {4, D6}, {7, C6}}},
                {E2, {G3, B3, D4, G4}, 1, {{0, B5}, {3, G5}, {4, E5}}},
                {F2, {F3, A3, C4, E4}, 0.9, {{0, A5}, {1.5, C6}, {3, D6}, {4, C6}, {6, A5}}},
                {D2, {F3, A3, C4, F4}, 0.8, {{0, G5}, {3, E5}, {4, D5}}},
                {G2, {G3, C4, D4, G4}, 0.6, {{1.5, G5}, {3, E5}, {4, D5}}},
                {C2, {G3, C4, E4, G4}, 0.25, {{0, C5}, {4, G5}}},
            },
    });
}

// A beat is exactly one second here, so ten bars and the tail also come to 83.5 s.
Track driftingMatchMusic()
{
    return perform({
        .beatSeconds = 60.0 / 60,
        .rippleMallet = vibraphone,
        .ripple = {{0, 0, 0.8}, {3, 2, 0.6}, {4.5, 1, 0.5}, {6, 3, 0.45}},
        .bars =
            {
                {F2, {F3, A3, C4, G4}, 0},
                {C2, {E3, G3, D4, G4}, 0.4},
                {D2, {F3, A3, C4, E4}, 0.6},
                {A2, {E3, A3, C4, G4}, 0.7},
                {F2, {F3, C4, E4, A4}, 0.7},
                {G2, {G3, C4, D4, A4}, 0.8},
                {E2, {G3, C4, E4, G4}, 0.8},
                {A2, {G3, C4, E4, A4}, 0.6},
                {D2, {F3, A3, D4, G4}, 0.5},
                {C2, {E3, G3, C4, G4}, 0.2},
            },
    });
}

Track ponderingMatchMusic()
{
    return perform({
        .beatSeconds = 60.0 / 66,
        .rippleMallet = marimba,
        .ripple = {{0, 0, 0.9}, {1.5, 1, 0.5}, {3, 2, 0.6}, {4, 0, 0.7}, {5.5, 1, 0.45}, {7, 3, 0.4}},
        .bars =
            {
                {A2, {E3, A3, C4, G4}, 0},
                {F2, {F3, A3, C4, G4}, 0.4},
                {C2, {E3, G3, D4, G4}, 0.6},
                {G2, {D3, G3, D4, A4}, 0.6},
                {A2, {E3, A3, C4, E4}, 0.8},
                {F2, {F3, A3, E4, G4}, 0.8},
                {D2, {F3, A3, C4, E4}, 0.7},
                {F2, {F3, C4, E4, A4}, 0.7},
                {E2, {G3, C4, E4, G4}, 0.9},
                {D2, {F3, A3, D4, G4}, 0.8},
                {G2, {G3, C4, D4, G4}, 0.6},
                {A2, {E3, A3, C4, E4}, 0.15},
            },
    });
}

}  // namespace zorvanek::audio

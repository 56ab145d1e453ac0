#pragma once

#include <cstddef>
#include <vector>

namespace zorvanek::audio {

inline constexpr int SAMPLE_RATE = 44100;

inline std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

/// Rises smoothly from 0 to 1 as `progress` does, and stays there.
double ease(double progress);

using Signal = std::vector<float>;

/// A stereo recording of fixed length.
struct Track {
    explicit Track(double seconds) : left(samplesIn(seconds)), right(samplesIn(seconds)) {}

    /// Mixes a signal in; `pan` runs from -1, left, to 1. What falls beyond the end is dropped.
    void add(const Signal& signal, double atSeconds, double gain, double pan = 0);
    /// Ends in true silence, so that neither stopping nor looping clicks.
    void fadeOut(double seconds);
    void normalise(double peak);

    Signal left;
    Signal right;
};

}  // namespace zorvanek::audio

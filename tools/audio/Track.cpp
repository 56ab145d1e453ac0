/*
 * Mixes mono signals into a stereo track and shapes the result, with ease() supplying the curve
 * for fades. Both channels must keep the same length, because add() checks its bounds against the
 * left one alone.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvanek::audio {

double ease(double progress)
{
    const double t = std::clamp(progress, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

void Track::add(const Signal& signal, double atSeconds, double gain, double pan)
{
    // The pan becomes an angle from 0 to a quarter turn, so the squares of the two gains add up to
    // the square of `gain`: a centred sound gets 0.707 of it on each side.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const auto toLeft = static_cast<float>(gain * std::cos(angle));
    const auto toRight = static_cast<float>(gain * std::sin(angle));
    const std::size_t start = samplesIn(atSeconds);
    for (std::size_t i = 0; i < signal.size() && start + i < left.size(); ++i) {
        left[start + i] += signal[i] * toLeft;
        right[start + i] += signal[i] * toRight;
    }
}

void Track::fadeOut(double seconds)
{
    const std::size_t length = std::min(samplesIn(seconds), left.size());
    // Counts back from the end, so the very last sample is multiplied by ease(0), which is 0.
    for (Signal* side : {&left, &right})
        for (std::size_t i = 0; i < length; ++i)
            (*side)[side->size() - 1 - i] *= static_cast<float>(ease(static_cast<double>(i) / length));
}

void Track::normalise(double peak)
{
    float loudest = 0;
    for (const Signal* side : {&left, &right})
        for (const float sample : *side)
            loudest = std::max(loudest, std::abs(sample));
    for (Signal* side : {&left, &right})
        for (float& sample : *side)
            sample *= static_cast<float>(peak) / loudest;
}

}  // namespace zorvanek::audio

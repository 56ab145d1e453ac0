#include "Instruments.h"

#include "Pitch.h"

#include <algorithm>
#include <initializer_list>
#include <numbers>

namespace zorvanek::audio {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
/// Overtones above this only make a soft sound shrill.
constexpr double HIGHEST_HERTZ = 9000;

/// A sine wave by rotation, which is far cheaper than calling sin() for every sample.
class Sine {
public:
    explicit Sine(double frequency, double phase = 0)
        : _x(std::cos(phase)),
          _y(std::sin(phase)),
          _cos(std::cos(TURN * frequency / SAMPLE_RATE)),
          _sin(std::sin(TURN * frequency / SAMPLE_RATE))
    {}

    double next()
    {
        const double y = _y;
        _y = _x * _sin + y * _cos;
        _x = _x * _cos - y * _sin;
        return y;
    }

private:
    double _x, _y, _cos, _sin;
};

/// One way in which a struck body rings.
struct Mode {
    double ratio;  ///< to the note's own frequency
    double level;
    double decay;  ///< seconds in which it falls to 1/e, at middle C
};

Signal strike(int pitch, double attackSeconds, std::initializer_list<Mode> modes)
{
    constexpr double DECAYS_TO_SILENCE = 8;
    const double ringing = std::exp2((C4 - pitch) / 30.0);  // short bars fall silent sooner
    Signal signal(samplesIn(std::ranges::max(modes, {}, &Mode::decay).decay * ringing * DECAYS_TO_SILENCE));
    for (const Mode& mode : modes) {
        const double frequency = hertz(pitch) * mode.ratio;
        if (frequency > HIGHEST_HERTZ)
            continue;
        Sine wave(frequency);
        const double loss = std::exp(-1 / (mode.decay * ringing * SAMPLE_RATE));
        double level = mode.level;
        for (std::size_t i = 0; i < signal.size() && level > 1e-7; ++i, level *= loss)
            signal[i] += static_cast<float>(wave.next() * level);
    }
    const std::size_t attack = samplesIn(attackSeconds);
    for (std::size_t i = 0; i < attack; ++i)
        signal[i] *= static_cast<float>(ease(static_cast<double>(i) / attack));
    return signal;
}

/// Harmonics of the given levels under a swell. Each drifts in loudness at its own slow rate, which keeps
/// a long note alive.
Signal hold(double frequency, const Swell& swell, std::initializer_list<double> harmonics, double drift)
{
    Signal signal(samplesIn(swell.held + swell.release));
    int number = 0;
    for (const double level : harmonics) {
        ++number;
        const double scatter = std::fmod(frequency * number * std::numbers::phi, 1.0);
        Sine wave(frequency * number, TURN * scatter);
        Sine breath(0.06 + 0.12 * scatter, TURN * scatter * 7);
        for (float& sample : signal)
            sample += static_cast<float>(wave.next() * level * (1 + drift * breath.next()));
    }
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double seconds = static_cast<double>(i) / SAMPLE_RATE;
        signal[i] *= static_cast<float>(ease(seconds / swell.attack) *
                                        (1 - ease((seconds - swell.held) / swell.release)));
    }
    return signal;
}

}  // namespace

Signal marimba(int pitch)
{
    return strike(pitch, 0.004, {{1, 1, 0.24}, {2, 0.06, 0.12}, {4, 0.26, 0.06}, {9.9, 0.05, 0.018}});
}

Signal vibraphone(int pitch)
{
    // The second mode is a hair sharp: the two beat against each other.
    return strike(pitch, 0.005,
                  {{1, 0.8, 0.42}, {1.009, 0.2, 0.42}, {2, 0.1, 0.25}, {4, 0.16, 0.14}, {10, 0.025, 0.03}});
}

Signal celesta(int pitch)
{
    return strike(pitch, 0.003,
                  {{1, 1, 0.55}, {2.003, 0.28, 0.34}, {3, 0.1, 0.2}, {5.4, 0.05, 0.08}, {8.9, 0.02, 0.03}});
}

void addPad(Track& track, int pitch, double atSeconds, const Swell& swell, double gain)
{
    struct Singer {
        double cents;
        double pan;
        double level;
    };
    for (const Singer singer : {Singer{-6, -0.8, 0.45}, Singer{0, 0, 1}, Singer{5, 0.8, 0.45}}) {
        const double frequency = hertz(pitch) * std::exp2(singer.cents / 1200);
        track.add(hold(frequency, swell, {1, 0.36, 0.17, 0.07, 0.03, 0.018}, 0.35), atSeconds,
                  gain * singer.level, singer.pan);
    }
}

void addBass(Track& track, int pitch, double atSeconds, const Swell& swell, double gain)
{
    track.add(hold(hertz(pitch), swell, {1, 0.4, 0.1}, 0.08), atSeconds, gain);
}

}  // namespace zorvanek::audio

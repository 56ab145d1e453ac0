#include "Reverb.h"

#include <array>
#include <cmath>

namespace zorvanek::audio {
namespace {

class Delay {
public:
    explicit Delay(std::size_t samples) : _buffer(samples) {}

    double oldest() const { return _buffer[_position]; }
    void push(double sample)
    {
        _buffer[_position] = sample;
        if (++_position == _buffer.size())
            _position = 0;
    }

private:
    std::vector<double> _buffer;
    std::size_t _position = 0;
};

/// Smears an attack in time without colouring it, so that the first echoes do not flutter.
double diffuse(Delay& delay, double sample)
{
    constexpr double FEEDBACK = 0.62;
    const double delayed = delay.oldest();
    const double stored = sample + FEEDBACK * delayed;
    delay.push(stored);
    return delayed - FEEDBACK * stored;
}

struct Wall {
    Delay delay;
    double reflectance;
    double dulled = 0;
};

}  // namespace

// A feedback delay network: each line's output is reflected into all the lines, and loses a little treble
// on every round. Prime lengths keep the echoes from lining up.
void addReverb(Track& track, double decaySeconds, double wet)
{
    constexpr double TREBLE_KEPT = 0.55;
    std::array diffusers{Delay(149), Delay(223), Delay(379), Delay(557)};
    std::vector<Wall> walls;
    for (const std::size_t length : {1433, 1699, 2053, 2399, 2749, 3163, 3571, 4001, 4447, 4903, 5381, 5881})
        walls.push_back(
            {Delay(length), std::pow(1e-3, static_cast<double>(length) / (decaySeconds * SAMPLE_RATE))});
    const auto count = static_cast<double>(walls.size());

    for (std::size_t i = 0; i < track.left.size(); ++i) {
        double input = (track.left[i] + track.right[i]) / 2;
        for (Delay& diffuser : diffusers)
            input = diffuse(diffuser, input);

        std::array<double, 2> echo{};
        double total = 0;
        for (std::size_t w = 0; w < walls.size(); ++w) {
            Wall& wall = walls[w];
            wall.dulled += TREBLE_KEPT * (wall.delay.oldest() * wall.reflectance - wall.dulled);
            total += wall.dulled;
            echo[w % 2] += w % 4 < 2 ? wall.dulled : -wall.dulled;
        }
        for (std::size_t w = 0; w < walls.size(); ++w)
            walls[w].delay.push(walls[(w + 5) % walls.size()].dulled - 2 * total / count +
                                (w % 3 == 0 ? -input : input));

        track.left[i] += static_cast<float>(echo[0] * wet / std::sqrt(count));
        track.right[i] += static_cast<float>(echo[1] * wet / std::sqrt(count));
    }
}

}  // namespace zorvanek::audio

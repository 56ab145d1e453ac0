#pragma once

namespace zorvanek {

enum class Ease { Linear, In, Out, InOut };

/// How far a motion has come when `progress` (0 to 1) of its time has passed.
constexpr double eased(Ease ease, double progress)
{
    const auto cube = [](double value) { return value * value * value; };
    switch (ease) {
    case Ease::In:
        return cube(progress);
    case Ease::Out:
        return 1 - cube(1 - progress);
    case Ease::InOut:
        return progress < 0.5 ? 4 * cube(progress) : 1 - 4 * cube(1 - progress);
    case Ease::Linear:
        break;
    }
    return progress;
}

}  // namespace zorvanek

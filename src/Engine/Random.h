#pragma once

#include <cstdint>

namespace zorvanek {

/// A small seeded generator that gives the same numbers on every platform. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// From 0 up to but excluding 1.
    double unit();
    double between(double low, double high) { return low + unit() * (high - low); }
    /// From 0 to count - 1, all equally likely.
    int below(int count);
    /// From 0 to last by rounding, so that the two ends are half as likely as the others.
    int roundedUpTo(int last);

private:
    std::uint64_t _state;
};

/// The generator behind what is only looked at or heard; the application seeds it at start. How often it is
/// drawn on depends on the window, so nothing that decides a game may draw on it.
Random& gameRandom();

}  // namespace zorvanek

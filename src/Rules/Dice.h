#pragma once

#include <cstdint>

namespace zorvanek {

/// The zones' luck. It is copied with a position, so an undo or a replay meets the same draws again.
class Dice {
public:
    explicit Dice(std::uint32_t seed = 0) : _state(seed) {}

    /// From 0 to last by rounding, so that the two ends are half as likely as the others.
    int roundedUpTo(int last)
    {
        // Knuth's 64-bit linear congruence; its upper half is a fraction in fixed point.
        _state = _state * 6364136223846793005U + 1442695040888963407U;
        return static_cast<int>(((_state >> 32U) * static_cast<unsigned>(last) + (1U << 31U)) >> 32U);
    }

    bool operator==(const Dice&) const = default;

private:
    std::uint64_t _state;
};

}  // namespace zorvanek

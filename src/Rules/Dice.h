#pragma once

#include <cstdint>
#include <span>
#include <utility>

namespace zorvanek {

/// The match's luck: the zones' and the computer seats'. It is copied with a position, so an undo or a replay
/// meets the same draws again, and it counts in whole numbers only, so a seed plays the same on every
/// platform.
class Dice {
public:
    Dice() = default;
    explicit Dice(std::uint32_t seed) : _state(seed) {}

    /// From 0 to count - 1, all equally likely.
    int below(int count) { return static_cast<int>((fraction() * static_cast<unsigned>(count)) >> 32U); }

    /// From 0 to last by rounding, so that the two ends are half as likely as the others.
    int roundedUpTo(int last)
    {
        return static_cast<int>((fraction() * static_cast<unsigned>(last) + (1U << 31U)) >> 32U);
    }

    /// Puts the items in an order drawn from these dice.
    template <class Item>
    void shuffle(std::span<Item> items)
    {
        for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
            std::swap(items[last], items[below(last + 1)]);
    }

    /// New dice, seeded by a throw of these, so that the two share no run of draws.
    Dice rolledOn() { return Dice(static_cast<std::uint32_t>(fraction())); }

    bool operator==(const Dice&) const = default;

private:
    /// From 0 to 1 in fixed point, 32 bits after the point.
    std::uint64_t fraction()
    {
        // Knuth's 64-bit linear congruence; its upper half is the better.
        _state = _state * 6364136223846793005U + 1442695040888963407U;
        return _state >> 32U;
    }

    std::uint64_t _state = 0;
};

}  // namespace zorvanek

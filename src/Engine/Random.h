#pragma once

#include <cstdint>
#include <span>
#include <utility>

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

    /// Puts the items in an order drawn from this generator, the same for a seed on every platform.
    template <class Item>
    void shuffle(std::span<Item> items)
    {
        for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
            std::swap(items[last], items[below(last + 1)]);
    }

private:
    std::uint64_t _state;
};

/// The one generator behind all of the game's randomness; the application seeds it at start.
Random& gameRandom();

}  // namespace zorvanek

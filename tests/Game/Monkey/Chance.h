/*
 * Gives the monkey its random numbers, places and picks from a Mersenne Twister, so that the same
 * seed repeats the same choices.
 */
#pragma once

#include "Engine/Geometry.h"

#include <iterator>
#include <random>

namespace zorvanek::test {

/// The monkey's own generator, apart from the game's.
class Chance : public std::mt19937 {
public:
    using std::mt19937::mt19937;

    // The limit must be above zero, as it is the divisor.
    int below(std::size_t limit) { return static_cast<int>((*this)() % limit); }
    bool oneIn(int times) { return below(times) == 0; }
    /// Above 0 and below 1.
    double share() { return (static_cast<double>((*this)()) + 1) / (static_cast<double>(max()) + 2); }
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same point
    // with every compiler.
    Point within(const Rect& area) { return {area.x + share() * area.width, area.y + share() * area.height}; }

    // The list must not be empty and has to outlive the returned reference.
    const auto& among(const auto& list) { return *std::next(std::begin(list), below(std::size(list))); }
};

}  // namespace zorvanek::test

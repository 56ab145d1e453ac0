/*
 * Advances one 64-bit state by a fixed step per draw and mixes it into a fraction, from which the
 * integer draws are scaled.
 */
#include "Engine/Random.h"

#include <cmath>

namespace zorvanek {

double Random::unit()
{
    // SplitMix64: any seed, zero included, gives a good sequence.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    // Keeps the top 53 bits, which a double holds exactly, so rounding cannot reach 1.
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

int Random::below(int count)
{
    return static_cast<int>(unit() * count);
}

int Random::roundedUpTo(int last)
{
    return static_cast<int>(std::lround(unit() * last));
}

Random& gameRandom()
{
    static Random generator;
    return generator;
}

}  // namespace zorvanek

/*
 * Packs a set of directions into a single byte, one bit for each, so that adding, testing,
 * counting and comparing are plain bit operations, also at compile time.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

namespace zorvanek {

/// Where a neighbour lies, clockwise from the top.
enum class Side : std::uint8_t { Top, Right, Bottom, Left };

inline constexpr std::array SIDES{Side::Top, Side::Right, Side::Bottom, Side::Left};

/// A set of sides.
class Sides {
public:
    constexpr Sides() = default;
    constexpr Sides(std::initializer_list<Side> sides)
    {
        for (const Side side : sides)
            add(side);
    }

    constexpr void add(Side side) { _bits |= bit(side); }
    constexpr bool has(Side side) const { return (_bits & bit(side)) != 0; }
    constexpr bool empty() const { return _bits == 0; }
    constexpr int count() const { return std::popcount(_bits); }

    bool operator==(const Sides&) const = default;

private:
    // Top is 1, Right 2, Bottom 4 and Left 8, so Top with Bottom is stored as 5.
    static constexpr std::uint8_t bit(Side side) { return 1U << static_cast<unsigned>(side); }

    std::uint8_t _bits = 0;
};

}  // namespace zorvanek

#pragma once

#include "Records/Shape.h"

#include <algorithm>

namespace zorvanek {

/// Adds to a stored count or total, which stops at the largest number that a record may hold. Past it the
/// store would refuse the record, and with it every later result of its player.
template <class Number, class Amount>
void addCapped(Number& counter, Amount amount)
{
    constexpr auto LARGEST = static_cast<double>(records::LARGEST_NUMBER);
    counter = static_cast<Number>(
        std::clamp(static_cast<double>(counter) + static_cast<double>(amount), -LARGEST, LARGEST));
}

}  // namespace zorvanek

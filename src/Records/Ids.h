#pragma once

#include <cstddef>
#include <string_view>

// The form of every id that names a record or a player, which the game writes and the server checks.

namespace zorvanek::records {

/// Far more than any id that the game makes, and short enough for a request's address.
inline constexpr std::size_t LONGEST_ID = 256;

/// Not empty and at most LONGEST_ID bytes.
constexpr bool isId(std::string_view id)
{
    return !id.empty() && id.size() <= LONGEST_ID;
}

}  // namespace zorvanek::records

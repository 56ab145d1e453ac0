#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The form of every id that names a record or a player, which the game writes and the server checks.

namespace zorvanek::records {

/// Far more than any id that the game makes, and short enough for a request's address.
inline constexpr std::size_t LONGEST_ID = 256;

/// The push tokens that a player record lists; a push goes to at most this many devices.
inline constexpr std::size_t MOST_DEVICE_TOKENS = 10;

/// How many of the first entries of a list of `count` go where it may hold only `most`: the newest entries
/// are the last, and those listed longest ago are the likeliest to be stale.
constexpr std::size_t oldestBeyond(std::size_t count, std::size_t most)
{
    return count - std::min(count, most);
}

/// The newest MOST_DEVICE_TOKENS of a player's push tokens: those that the record keeps and a push goes to.
inline std::span<const std::string> newestDeviceTokens(std::span<const std::string> tokens)
{
    return tokens.subspan(oldestBeyond(tokens.size(), MOST_DEVICE_TOKENS));
}

/// Not empty and at most LONGEST_ID bytes.
constexpr bool isId(std::string_view id)
{
    return !id.empty() && id.size() <= LONGEST_ID;
}

}  // namespace zorvanek::records

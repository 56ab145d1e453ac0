#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zorvanek {

/// Cells belong to teams, not to seats: a map may hold cells of a team that nobody plays.
enum class Team : std::int8_t { None = -1, Green = 0, Red = 1, Blue = 2, Yellow = 3 };

inline constexpr std::array TEAMS{Team::Green, Team::Red, Team::Blue, Team::Yellow};

/// The colour word, which also begins the names of the team's textures. "Grey" for no team.
constexpr std::string_view teamName(Team team)
{
    constexpr std::array<std::string_view, 5> NAMES{"Grey", "Green", "Red", "Blue", "Yellow"};
    return NAMES.at(static_cast<int>(team) + 1);
}

/// The team's tint as 0xRRGGBB; grey for no team.
constexpr std::uint32_t teamColor(Team team)
{
    constexpr std::array<std::uint32_t, 5> COLORS{0x989898, 0x52CAAF, 0xE34081, 0x5A69CE, 0xE0AF38};
    return COLORS.at(static_cast<int>(team) + 1);
}

}  // namespace zorvanek

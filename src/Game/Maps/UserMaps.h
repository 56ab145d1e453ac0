#pragma once

#include "Game/Maps/Map.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvanek {

/// The editor's save slots for each map size, numbered from 1.
constexpr int NUM_SAVE_SLOTS = 6;

/// The save key of a slot, from "userSmall_01Map" to "userLarge_06Map".
std::string userMapKey(MapSize size, int slot);

/// What a slot stores: the name, a colon and the layout text.
std::string userMapValue(std::string_view name, const MapLayout& layout);

/// Nothing unless a whole, ringed layout of that size follows the last colon. The name may hold colons.
std::optional<Map> parseUserMap(std::string_view value, MapSize size);

}  // namespace zorvanek

#pragma once

#include "Game/Maps/Map.h"

#include <string_view>
#include <vector>

namespace zorvanek {

/// The thirty built-in maps. Each size has six plain maps, two with capture zones and two with erosion zones.
///
/// Stored online games are replayed on the plain maps, so neither their squares nor their order may change.
class MapInfo {
public:
    static constexpr int FIRST_CAPTURE_ENTRY = 6;
    static constexpr int FIRST_EROSION_ENTRY = 8;

    static const std::vector<Map>& maps(MapSize size);
    /// Throws std::invalid_argument for an unknown name.
    static const Map& named(std::string_view name);

private:
    static std::vector<Map> smallMaps();
    static std::vector<Map> mediumMaps();
    static std::vector<Map> largeMaps();
};

}  // namespace zorvanek

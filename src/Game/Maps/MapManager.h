#pragma once

#include "Game/Maps/Map.h"

#include <vector>

namespace zorvanek {

/// The eighteen maps of online games: the plain built-in maps of each size. A game record stores only the id.
class MapManager {
public:
    static constexpr int START_SMALL_INDEX = 0;
    static constexpr int END_SMALL_INDEX = 5;
    static constexpr int START_MED_INDEX = 6;
    static constexpr int END_MED_INDEX = 11;
    static constexpr int START_LARGE_INDEX = 12;
    static constexpr int END_LARGE_INDEX = 17;

    MapManager();

    /// Null for an unknown id.
    const Map* getMap(int id) const;
    /// In order of id.
    const std::vector<Map>& maps() const { return _maps; }
    std::vector<Map> maps(MapSize size) const;

private:
    static constexpr int MAPS_PER_SIZE = 6;

    std::vector<Map> _maps;
};

}  // namespace zorvanek

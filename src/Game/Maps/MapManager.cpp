/*
 * Copies the first six built-in maps of each size into one list, numbering them from 0 so that an
 * id is also an index.
 */
#include "Game/Maps/MapManager.h"

#include "Game/Maps/MapInfo.h"

namespace zorvanek {

MapManager::MapManager()
{
    int id = 0;
    for (const MapSize size : MAP_SIZES) {
        for (int entry = 0; entry < MAPS_PER_SIZE; ++entry)
            _maps.emplace_back(MapInfo::maps(size)[entry]).id = id++;
    }
}

const Map* MapManager::getMap(int id) const
{
    return id >= 0 && id < std::ssize(_maps) ? &_maps[id] : nullptr;
}

std::vector<Map> MapManager::maps(MapSize size) const
{
    // Size 1, for instance, covers ids 6 to 11.
    const auto first = _maps.begin() + static_cast<int>(size) * MAPS_PER_SIZE;
    return {first, first + MAPS_PER_SIZE};
}

}  // namespace zorvanek

/*
 * Gives access to the built-in maps by size or by name.
 */
#include "Game/Maps/MapInfo.h"

#include <stdexcept>

namespace zorvanek {

const std::vector<Map>& MapInfo::maps(MapSize size)
{
    // Built on the first call and kept, so returned references stay valid. The order must follow
    // the numbers of MapSize.
    static const std::array bySize{smallMaps(), mediumMaps(), largeMaps()};
    return bySize.at(static_cast<int>(size));
}

const Map& MapInfo::named(std::string_view name)
{
    for (const MapSize size : MAP_SIZES) {
        for (const Map& map : maps(size)) {
            if (map.name == name)
                return map;
        }
    }
    throw std::invalid_argument("No built-in map is named " + std::string(name));
}

}  // namespace zorvanek

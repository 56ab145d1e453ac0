#pragma once

#include "Game/Maps/Map.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

/// A card around its origin with a map's name and thumbnail. Owners scale it and listen to it with onTap.
class MapPreview : public Widget {
public:
    /// In tenths of the stage, unscaled.
    static constexpr double WIDTH = 5.5;
    static constexpr double HEIGHT = 7;

    explicit MapPreview(Map map, double scale = 1);

    const Map& map() const { return _map; }

private:
    Map _map;
};

}  // namespace zorvanek

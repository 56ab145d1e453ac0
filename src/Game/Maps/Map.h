#pragma once

#include "Rules/MapLayout.h"

#include <string>

namespace zorvanek {

/// A named layout: built in, or painted in the editor.
struct Map {
    static constexpr int NO_ID = -1;

    std::string name;
    MapLayout layout;
    /// Only the maps of MapManager have one.
    int id = NO_ID;
    bool userCreated = false;

    MapSize size() const { return layout.size(); }

    bool operator==(const Map&) const = default;
};

/// "Small", "Medium" or "Large".
inline std::string sizeName(MapSize size)
{
    constexpr std::array NAMES{"Small", "Medium", "Large"};
    return NAMES.at(static_cast<int>(size));
}

}  // namespace zorvanek

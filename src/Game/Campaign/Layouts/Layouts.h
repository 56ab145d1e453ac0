#pragma once

#include "Rules/MapLayout.h"

/// The campaign's maps, in the order in which they are played.
namespace zorvanek::layouts {

using Five = std::array<MapLayout, 5>;

/// One for each of the five teaching levels, whose hints rely on their cells.
Five lessons();

// The sub-levels of one level each.
Five outmanned();
Five captureZone();
Five infection();
Five erosionZone();
Five underdog();
Five lightning();

MapLayout finalLevel();

}  // namespace zorvanek::layouts

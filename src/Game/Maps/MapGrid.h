#pragma once

#include "Rules/MapLayout.h"

#include <string_view>

namespace zorvanek {

/// Reads a map drawn as text: one line per row, without the void ring. Spaces and blank lines are ignored.
///
///     .  empty          o O #    neutral A-Cell, B-Cell, Wall
///     +  capture point  A B C W  Green A-Cell, B-Cell, C-Cell, Wall
///     ~  erosion cell   1 2 3 4  Red A-Cell, B-Cell, C-Cell, Wall
///
/// The drawing is 14 by 12, 18 by 16 or 22 by 20 squares. Anything else throws std::invalid_argument.
MapLayout layoutFromGrid(std::string_view grid);

}  // namespace zorvanek

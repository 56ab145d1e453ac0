#pragma once

#include "Rules/MapLayout.h"

#include <string>

namespace zorvanek {

/// The texture that stands for a code other than void. Its thumbnail adds "_Small" to the name.
std::string pictureName(MapCode code);

}  // namespace zorvanek

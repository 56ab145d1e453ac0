#pragma once

#include "Rules/Side.h"
#include "Rules/Square.h"

#include <string>

namespace zorvanek {

/// The frames whose names begin with `prefix`, turned clockwise by `rotation` radians.
struct CellClip {
    std::string prefix;
    double rotation = 0;
};

/// The still picture of a cell. The square must be neither empty nor void.
std::string stillPicture(Square square);
/// The picture of a cell type as a team holds it in stock.
std::string stockPicture(Team team, CellType type);

/// A cell swelling into the B-Cell, C-Cell or Wall that it has become.
CellClip evolutionClip(Square evolved);
CellClip destructionClip(Square destroyed);
/// A cell parting towards at least one side, where it leaves A-Cells or B-Cells.
CellClip divisionClip(Square offspring, Sides sides);
CellClip transferClip(Side direction);

}  // namespace zorvanek

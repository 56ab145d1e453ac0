#pragma once

namespace zorvanek {

/// Where a seat's column of cell-type buttons stands.
enum class Corner : int { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3 };

}  // namespace zorvanek

/*
 * Builds an empty board once its dimensions pass the check.
 */
#include "Rules/Board.h"

#include <stdexcept>

namespace zorvanek {

Board::Board(int columns, int rows) : _columns(columns), _rows(rows)
{
    // Dividing by the positive rows avoids an overflowing product: 528 / 22 allows 24 columns.
    if (columns < 1 || rows < 1 || columns > MAX_SQUARES / rows)
        throw std::invalid_argument("a board must have between one square and those of a large map");
}

}  // namespace zorvanek

#pragma once

#include "Rules/Side.h"
#include "Rules/Square.h"

#include <array>
#include <bitset>

namespace zorvanek {

/// The squares of the largest board.
constexpr int MAX_SQUARES = 24 * 22;

/// The neighbour beyond the edge of a board.
constexpr int NO_SQUARE = -1;

/// A set of squares, by location.
using SquareSet = std::bitset<MAX_SQUARES>;

/// The locations around a square; NO_SQUARE beyond an edge.
struct Neighbours {
    std::array<int, 4> locations;

    int operator[](Side side) const { return locations[static_cast<int>(side)]; }
};

/// A grid of squares, as a plain value: copying one allocates nothing.
///
/// A square's location is column * rows + row.
class Board {
public:
    Board() = default;
    /// All empty. Throws std::invalid_argument for more than MAX_SQUARES.
    Board(int columns, int rows);

    int columns() const { return _columns; }
    int rows() const { return _rows; }
    int size() const { return _columns * _rows; }
    bool contains(int location) const { return location >= 0 && location < size(); }

    int locationAt(int column, int row) const { return column * _rows + row; }
    int columnOf(int location) const { return location / _rows; }
    int rowOf(int location) const { return location % _rows; }

    Square& operator[](int location) { return _squares[location]; }
    const Square& operator[](int location) const { return _squares[location]; }
    const Square* begin() const { return _squares.data(); }
    const Square* end() const { return _squares.data() + size(); }

    Neighbours neighbours(int location) const
    {
        const int row = rowOf(location);
        return {{row > 0 ? location - 1 : NO_SQUARE, location + _rows < size() ? location + _rows : NO_SQUARE,
                 row + 1 < _rows ? location + 1 : NO_SQUARE,
                 location >= _rows ? location - _rows : NO_SQUARE}};
    }

    bool operator==(const Board&) const = default;

private:
    int _columns = 0;
    int _rows = 0;
    std::array<Square, MAX_SQUARES> _squares{};
};

}  // namespace zorvanek

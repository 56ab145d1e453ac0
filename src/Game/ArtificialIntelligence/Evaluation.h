#pragma once

#include "Rules/Square.h"

#include <array>
#include <vector>

namespace zorvanek {

/// The weight of a square that is plainly worth playing. Any weight above 0 makes a candidate.
constexpr int GOOD_PLACE = 10;

/// One value for each cell type.
template <class Value>
struct ByCellType {
    std::array<Value, CELL_TYPES.size()> values{};

    Value& operator[](CellType type) { return values[static_cast<int>(type)]; }
    const Value& operator[](CellType type) const { return values[static_cast<int>(type)]; }
};

/// A square on which the opponent considers playing one cell type.
struct AIBestMove {
    int location = 0;
    int weight = 0;
    /// The points that the move gains on all other seats together; 0 until it has been tried.
    int differential = 0;
};

using Candidates = std::vector<AIBestMove>;

/// What the opponent makes of one turn. Each stage of its thinking adds to this.
struct Evaluation {
    /// Cells in stock that the opponent is allowed to play.
    ByCellType<int> stock;
    /// How much it leans towards playing a B-Cell, a C-Cell or the Virus, in percent.
    ByCellType<int> chance;
    /// By location.
    std::vector<ByCellType<int>> weights;
    /// Best first.
    ByCellType<Candidates> bestMoves;
    /// The empty squares, in board order.
    std::vector<int> blankTiles;
};

}  // namespace zorvanek

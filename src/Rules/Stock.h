#pragma once

#include "Rules/Square.h"

#include <array>

namespace zorvanek {

/// Turns in which a Virus recharges in a local match.
constexpr int VIRUS_TURNS = 10;

/// A seat's supply of one cell type.
struct Stock {
    /// Cells ready to play.
    int stored = 1;
    /// Turns collected towards the next cell.
    int charge = 0;
    int capacity = 1;
    /// Turns per cell; 0 for the A-Cell, which never runs out.
    int numNeeded = 0;

    bool unlimited() const { return numNeeded == 0; }
    int numNeededForNextTile() const { return numNeeded - charge; }

    /// One turn's charge. Charging pauses while the stock is full.
    void incrementLvl();
    void spend();

    bool operator==(const Stock&) const = default;
};

/// A seat's supplies, one of each type at first.
class Stocks {
public:
    Stocks() : Stocks(VIRUS_TURNS) {}
    explicit Stocks(int virusTurns);

    Stock& operator[](CellType type) { return _stocks.at(static_cast<int>(type)); }
    const Stock& operator[](CellType type) const { return _stocks.at(static_cast<int>(type)); }

    /// The charge that a seat gains at the start of each of its turns.
    void incrementLvl();

    bool operator==(const Stocks&) const = default;

private:
    std::array<Stock, CELL_TYPES.size()> _stocks;
};

}  // namespace zorvanek

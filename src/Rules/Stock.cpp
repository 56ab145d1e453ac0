/*
 * Charges and spends a seat's supplies of cells.
 */
#include "Rules/Stock.h"

namespace zorvanek {

void Stock::incrementLvl()
{
    if (stored >= capacity)
        return;
    // With 4 turns needed, the fourth charge adds a cell and starts again from 0.
    if (++charge == numNeeded) {
        ++stored;
        charge = 0;
    }
}

void Stock::spend()
{
    if (!unlimited())
        --stored;
}

Stocks::Stocks(int virusTurns)
    : _stocks{Stock{}, Stock{.capacity = 2, .numNeeded = 4}, Stock{.capacity = 2, .numNeeded = 8},
              Stock{.capacity = 1, .numNeeded = virusTurns}}
{}

void Stocks::incrementLvl()
{
    for (Stock& stock : _stocks)
        stock.incrementLvl();
}

}  // namespace zorvanek

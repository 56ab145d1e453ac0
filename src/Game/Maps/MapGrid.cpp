/*
 * Turns a drawn map into a MapLayout: the text is split into rows, their shape picks the map size,
 * and each symbol becomes the code of its square. A wrong shape is refused before any symbol is
 * looked up.
 */
#include "Game/Maps/MapGrid.h"

#include <algorithm>
#include <stdexcept>

namespace zorvanek {
namespace {

/// The symbol of each map code, by its number; a space where a code has none.
constexpr std::string_view SYMBOLS = ".oO# ABCW1234        +~";
// A symbol added or dropped before the last one would shift the codes behind it; this stops the
// build then.
static_assert(SYMBOLS.find('~') == static_cast<std::size_t>(MapCode::ErosionCell));

std::vector<std::string> rowsOfGrid(std::string_view grid)
{
    std::vector<std::string> rows(1);
    for (const char symbol : grid) {
        if (symbol == '\n')
            rows.emplace_back();
        else if (symbol != ' ')
            rows.back() += symbol;
    }
    // Removes the rows left by blank lines and by line breaks at either end: "\n. o\n" gives just
    // ".o".
    std::erase(rows, std::string());
    return rows;
}

MapSize sizeOfGrid(const std::vector<std::string>& rows)
{
    for (const MapSize size : MAP_SIZES) {
        // The drawing lacks the ring, which takes one square on each side: 16 columns need rows of
        // 14 symbols.
        const auto fits = [size](const std::string& row) { return std::ssize(row) == columnsOf(size) - 2; };
        if (std::ssize(rows) == rowsOf(size) - 2 && std::ranges::all_of(rows, fits))
            return size;
    }
    throw std::invalid_argument("A map grid has the shape of no map size");
}

MapCode codeOf(char symbol)
{
    // The position is the code: '.' gives 0 and 'A' gives 5. Spaces were dropped earlier, so the
    // gaps are never matched.
    const std::size_t code = SYMBOLS.find(symbol);
    if (code == std::string_view::npos)
        throw std::invalid_argument(std::string("A map grid holds the unknown symbol ") + symbol);
    return static_cast<MapCode>(code);
}

}  // namespace

MapLayout layoutFromGrid(std::string_view grid)
{
    const std::vector<std::string> rows = rowsOfGrid(grid);
    MapLayout layout(sizeOfGrid(rows));
    // Skips the ring, which stays as the layout's constructor made it. Squares are numbered column
    // by column: with 14 rows, column 1 and row 1 give 15, filled from rows[0][0].
    for (int row = 1; row < layout.rows() - 1; ++row) {
        for (int column = 1; column < layout.columns() - 1; ++column)
            layout.set(column * layout.rows() + row, codeOf(rows[row - 1][column - 1]));
    }
    return layout;
}

}  // namespace zorvanek

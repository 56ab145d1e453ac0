#pragma once

#include "Rules/Match.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zorvanek::test {

/// A board as rows of characters, one for each map code:
///
///     .  empty         1 2 3  neutral A, B, Wall     (space)  void
///     a b c w  Green   A B C W  Red     e f g h  Blue     E F G H  Yellow
///     o  capture point     %  erosion cell
using Picture = std::vector<std::string>;

constexpr std::string_view CODE_SYMBOLS = ".123 abcwABCWefghEFGHo%";

/// A small map that is void except for the picture, whose top left corner lies in column 1, row 1.
inline MapLayout layoutOf(const Picture& picture)
{
    MapLayout layout(MapSize::Small);
    for (int location = 0; location < std::ssize(layout.codes()); ++location) {
        const int column = location / layout.rows() - 1;
        const int row = location % layout.rows() - 1;
        const bool inside =
            row >= 0 && row < std::ssize(picture) && column >= 0 && column < std::ssize(picture[row]);
        layout.set(location, static_cast<MapCode>(CODE_SYMBOLS.find(inside ? picture[row][column] : ' ')));
    }
    return layout;
}

/// The location of a picture's column and row.
constexpr int at(int column, int row)
{
    return (column + 1) * rowsOf(MapSize::Small) + row + 1;
}

/// The inverse of layoutOf, less the zones.
inline Picture pictureOf(const Board& board)
{
    Picture picture;
    for (int row = 1; row < board.rows(); ++row) {
        std::string& line = picture.emplace_back();
        for (int column = 1; column < board.columns(); ++column) {
            std::size_t code = 0;
            while (squareOf(static_cast<MapCode>(code)) != board[board.locationAt(column, row)])
                ++code;
            line += CODE_SYMBOLS[code];
        }
        line.erase(line.find_last_not_of(' ') + 1);
    }
    while (!picture.empty() && picture.back().empty())
        picture.pop_back();
    return picture;
}

/// A map with cells of every kind strewn over a third of it, and a few zones if asked.
inline MapLayout randomLayout(std::mt19937& random, MapSize size, bool zones)
{
    MapLayout layout(size);
    const auto put = [&](int location, MapCode code) {
        if (layout[location] != MapCode::Void && code != MapCode::Void)
            layout.set(location, code);
    };
    const int squares = static_cast<int>(layout.codes().size());
    for (int location = 0; location < squares; ++location) {
        if (random() % 3 == 0)
            put(location, static_cast<MapCode>(random() % 21));
    }
    for (int zone = 0; zones && zone < 8; ++zone) {
        const int location = static_cast<int>(random() % (squares - 1));
        for (const int part : {location, location + 1})
            put(part, zone % 2 == 0 ? MapCode::CapturePoint : MapCode::ErosionCell);
    }
    return layout;
}

/// A legal move of the seat to move, in a match that still has an empty square.
inline Move randomMove(std::mt19937& random, const Match& match)
{
    for (;;) {
        const Move move{CELL_TYPES[random() % CELL_TYPES.size()],
                        static_cast<int>(random() % match.board().size())};
        if (match.isLegal(move))
            return move;
    }
}

}  // namespace zorvanek::test

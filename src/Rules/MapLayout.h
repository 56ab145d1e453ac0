#pragma once

#include "Rules/Board.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvanek {

enum class MapSize : int { Small = 0, Medium = 1, Large = 2 };

inline constexpr std::array MAP_SIZES{MapSize::Small, MapSize::Medium, MapSize::Large};

/// Columns and rows include the ring of void squares around every map.
constexpr int columnsOf(MapSize size)
{
    return 16 + 4 * static_cast<int>(size);
}

constexpr int rowsOf(MapSize size)
{
    return 14 + 4 * static_cast<int>(size);
}

/// What a map puts on a square. The codes 5 to 20 are the teams' cells: see `teamCode`.
enum class MapCode : std::uint8_t {
    Empty = 0,
    NeutralA = 1,
    NeutralB = 2,
    NeutralWall = 3,
    Void = 4,
    CapturePoint = 21,
    ErosionCell = 22,
};

/// The code of a team's A-Cell, B-Cell, C-Cell or Wall.
constexpr MapCode teamCode(Team team, CellState state)
{
    return static_cast<MapCode>(4 + 4 * static_cast<int>(team) + static_cast<int>(state));
}

/// The square with which a match begins: a capture point is empty, an erosion cell a neutral Wall.
Square squareOf(MapCode code);

/// The codes of one map, by board location. As text they are decimal numbers, each followed by a comma.
class MapLayout {
public:
    /// Empty squares inside the void ring.
    explicit MapLayout(MapSize size = MapSize::Small);

    /// Accepts any text: missing and unreadable codes are empty squares, surplus ones are ignored.
    static MapLayout parse(std::string_view text, MapSize size);
    /// Nothing unless the text is exactly a layout of that size, void on its ring and nowhere else.
    static std::optional<MapLayout> parseStrict(std::string_view text, MapSize size);

    std::string text() const;

    MapSize size() const { return _size; }
    int columns() const { return columnsOf(_size); }
    int rows() const { return rowsOf(_size); }
    const std::vector<MapCode>& codes() const { return _codes; }
    MapCode operator[](int location) const { return _codes.at(location); }
    void set(int location, MapCode code) { _codes.at(location) = code; }

    Board board() const;
    /// The groups of squares with this code that share edges, in order of their first location.
    std::vector<SquareSet> groupsOf(MapCode code) const;

    bool operator==(const MapLayout&) const = default;

private:
    bool onRing(int location) const;

    MapSize _size;
    std::vector<MapCode> _codes;
};

}  // namespace zorvanek

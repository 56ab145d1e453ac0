/*
 * Turns map text into codes, and codes into the starting board. parse reads leniently; parseStrict
 * builds on it by writing the result back with text() and comparing. board() passes each code
 * through squareOf, while groupsOf gathers touching squares of one code by flood fill.
 */
#include "Rules/MapLayout.h"

#include <charconv>

namespace zorvanek {
namespace {

constexpr int FIRST_TEAM_CODE = static_cast<int>(teamCode(Team::Green, CellState::A));
constexpr int CODES_PER_TEAM = 4;

MapCode readCode(std::string_view entry)
{
    unsigned number = 0;
    const char* end = entry.data() + entry.size();
    const auto [stop, error] = std::from_chars(entry.data(), end, number);
    // The whole entry must be a number up to 22, so "7x", "-1", "23" and an empty entry all read
    // as Empty.
    if (error != std::errc{} || stop != end || number > static_cast<unsigned>(MapCode::ErosionCell))
        return MapCode::Empty;
    return static_cast<MapCode>(number);
}

}  // namespace

Square squareOf(MapCode code)
{
    switch (code) {
    case MapCode::Empty:
    case MapCode::CapturePoint:
        return {};
    case MapCode::NeutralA:
        return {CellState::NeutralA};
    case MapCode::NeutralB:
        return {CellState::NeutralB};
    case MapCode::NeutralWall:
    case MapCode::ErosionCell:
        return {CellState::NeutralWall};
    case MapCode::Void:
        return {CellState::Void};
    }
    // Undoes teamCode. Code 10 is 5 past the first team code: 5 % 4 + 1 = 2 gives a B-Cell, and 5
    // / 4 = 1 picks the second entry of TEAMS.
    const int offset = static_cast<int>(code) - FIRST_TEAM_CODE;
    return {static_cast<CellState>(offset % CODES_PER_TEAM + 1), TEAMS.at(offset / CODES_PER_TEAM)};
}

MapLayout::MapLayout(MapSize size) : _size(size)
{
    for (int location = 0; location < columns() * rows(); ++location)
        _codes.push_back(onRing(location) ? MapCode::Void : MapCode::Empty);
}

MapLayout MapLayout::parse(std::string_view text, MapSize size)
{
    MapLayout layout(size);
    for (MapCode& code : layout._codes) {
        // Without a comma the rest of the text is the entry; once the text is used up, the
        // remaining entries read as Empty.
        const std::size_t comma = text.find(',');
        code = readCode(text.substr(0, comma));
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return layout;
}

std::optional<MapLayout> MapLayout::parseStrict(std::string_view text, MapSize size)
{
    MapLayout layout = parse(text, size);
    // Since text() writes a single form, this rejects what parse lets pass, such as leading zeros,
    // surplus codes or a missing last comma.
    if (layout.text() != text)
        return std::nullopt;
    for (int location = 0; location < std::ssize(layout._codes); ++location) {
        if ((layout[location] == MapCode::Void) != layout.onRing(location))
            return std::nullopt;
    }
    return layout;
}

std::string MapLayout::text() const
{
    std::string text;
    for (const MapCode code : _codes) {
        text += std::to_string(static_cast<int>(code));
        text += ',';
    }
    return text;
}

Board MapLayout::board() const
{
    Board board(columns(), rows());
    for (int location = 0; location < board.size(); ++location)
        board[location] = squareOf(_codes[location]);
    return board;
}

std::vector<SquareSet> MapLayout::groupsOf(MapCode code) const
{
    // This board stays empty and serves only to find neighbours.
    const Board grid(columns(), rows());
    std::vector<SquareSet> groups;
    SquareSet grouped;
    for (int first = 0; first < grid.size(); ++first) {
        if (_codes[first] != code || grouped[first])
            continue;
        SquareSet& group = groups.emplace_back().set(first);
        for (std::vector<int> frontier{first}; !frontier.empty();) {
            const Neighbours around = grid.neighbours(frontier.back());
            frontier.pop_back();
            for (const int next : around.locations) {
                // Marking a square as it is queued keeps it from entering the frontier twice.
                if (next != NO_SQUARE && _codes[next] == code && !group[next]) {
                    group.set(next);
                    frontier.push_back(next);
                }
            }
        }
        grouped |= group;
    }
    return groups;
}

bool MapLayout::onRing(int location) const
{
    // Locations run down one column after another: with 14 rows, location 27 is column 1, row 13,
    // which is on the ring.
    const int column = location / rows();
    const int row = location % rows();
    return column == 0 || column == columns() - 1 || row == 0 || row == rows() - 1;
}

}  // namespace zorvanek

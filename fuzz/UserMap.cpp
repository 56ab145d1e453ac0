// A map from the editor's save slots, which the player or anything else may have written, played as the
// game's setup plays it.

#include "Fuzz.h"
#include "Game/Maps/UserMaps.h"
#include "Rules/Match.h"

namespace zorvanek {
namespace {

constexpr int TURNS_PLAYED = 8;

/// Plays the first legal move of each turn, so that the map's cells, zones and Viruses take part.
void playSomeTurns(const MapLayout& layout)
{
    const std::vector<Seat> everyTeam{{Team::Green}, {Team::Red}, {Team::Blue}, {Team::Yellow}};
    Match match({.layout = layout, .seats = everyTeam, .infection = true, .movingCaptureZones = true});
    for (int turn = 0; turn < TURNS_PLAYED && !match.result(); ++turn) {
        std::optional<Move> chosen;
        for (int location = 0; location < match.board().size() && !chosen; ++location) {
            for (const CellType type : CELL_TYPES) {
                if (match.isLegal({type, location})) {
                    chosen = Move{type, location};
                    break;
                }
            }
        }
        if (chosen)
            match.playTurn(*chosen);
        else
            match.skipTurn();
    }
}

}  // namespace
}  // namespace zorvanek

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorvanek;
    const std::string_view text = fuzz::textOf(data, size);
    for (const MapSize mapSize : MAP_SIZES) {
        const MapLayout lenient = MapLayout::parse(text, mapSize);
        fuzz::require(MapLayout::parse(lenient.text(), mapSize) == lenient, "a layout reads back as written");

        const std::optional<Map> map = parseUserMap(text, mapSize);
        if (!map)
            continue;
        fuzz::require(userMapValue(map->name, map->layout) == text, "a user map is stored as it was read");
        playSomeTurns(map->layout);
    }
    return 0;
}

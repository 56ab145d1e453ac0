// A game record replayed as the game replays it when it opens an online game: its turn log on its map.

#include "Fuzz.h"
#include "Game/GameRecords/RecordJson.h"
#include "Game/Maps/MapManager.h"
#include "Game/OnlinePlay/Match/OnlineMatch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorvanek;
    static const MapManager maps;
    const std::optional<GameEntity> game = decodeRecord<GameEntity>(fuzz::textOf(data, size));
    if (!game)
        return 0;
    game->getAverageScore();
    game->surrenderedSeat();
    const Map* map = maps.getMap(game->mapID);
    if (!map)
        return 0;

    const OnlineMatch match(map->layout, *game);
    fuzz::require(match.turnsBehind(*game) == 0, "the whole log is replayed");
    if (match.over()) {
        match.winner();
        match.results(*game);
    }
    return 0;
}

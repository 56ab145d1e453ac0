/*
 * Accepts a game record only if map, type, seats and turn count lie within fixed bounds: 5000
 * turns pass, 5001 fail.
 */
#include "Game/BackendConnect/Playable.h"

#include "Game/Maps/MapManager.h"

namespace zorvanek {

bool isPlayable(const GameEntity& game)
{
    const bool knownMap =
        game.mapID >= MapManager::START_SMALL_INDEX && game.mapID <= MapManager::END_LARGE_INDEX;
    return knownMap && game.gameType == GAME_TYPE_2_PLAYER && game.numOfPlayers == ONLINE_SEATS &&
           !game.players.empty() && game.currentTurnNumber <= MAX_ONLINE_TURNS;
}

}  // namespace zorvanek

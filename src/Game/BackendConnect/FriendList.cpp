/*
 * Asks the store for each friend not yet known to have a player record and notes the answer by id
 * when it arrives.
 */
#include "Game/BackendConnect/FriendList.h"

#include "Game/GameRecords/PlayerEntity.h"

#include <algorithm>

namespace zorvanek {

void FriendList::checkIfPlayersHaveZorvanek()
{
    for (const PlayerRecord& player : _context.friends) {
        if (player.hasZorvanek)
            continue;  // profiles are never deleted
        _context.store.load<PlayerEntity>(player.gamerID, *this,
                                          [this, id = player.gamerID](const Loaded<PlayerEntity>& loaded) {
                                              // An error says nothing about the friend, so the
                                              // flag stays and the next check asks again.
                                              if (loaded.error.empty())
                                                  setPlayerHasZorvanek(id, loaded.record.has_value());
                                          });
    }
}

void FriendList::setPlayerHasZorvanek(const std::string& gamerID, bool hasZorvanek)
{
    // Looked up afresh, because the list may have changed before the answer came.
    const auto player = std::ranges::find(_context.friends, gamerID, &PlayerRecord::gamerID);
    if (player != _context.friends.end())
        player->hasZorvanek = hasZorvanek;
}

}  // namespace zorvanek

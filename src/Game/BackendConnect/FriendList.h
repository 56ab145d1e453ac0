#pragma once

#include "Game/BackendConnect/OnlineContext.h"

namespace zorvanek {

/// Finds out which of the player's friends can be invited.
class FriendList : private Owner {
public:
    explicit FriendList(OnlineContext& context) : _context(context) {}

    void checkIfPlayersHaveZorvanek();

private:
    void setPlayerHasZorvanek(const std::string& gamerID, bool hasZorvanek);

    OnlineContext& _context;
};

}  // namespace zorvanek

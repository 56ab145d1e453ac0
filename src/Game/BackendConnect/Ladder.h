#pragma once

#include "Game/BackendConnect/PlayerAccount.h"

namespace zorvanek {

/// The order within divisions, and what the player has already seen of the leagues.
class Ladder : private Owner {
public:
    Ladder(OnlineContext& context, PlayerAccount& account) : _context(context), _account(account) {}

    const std::vector<PlayerEntity>& current() const { return _current; }
    void generate();
    /// Stores the place of every member of a division.
    void rankLeague(const LeagueRank& division);

    LeagueNews checkForLeague();
    std::string lastSeenLeague() const;
    int lastSeenRank() const;

private:
    using Members = std::vector<PlayerEntity>;

    void loadByRating(const LeagueRank& division, std::function<void(Members)> done);
    void publishIfMine(Members members);

    OnlineContext& _context;
    PlayerAccount& _account;
    Members _current;
};

}  // namespace zorvanek

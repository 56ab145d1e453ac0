#pragma once

#include "Game/BackendConnect/MatchLink.h"
#include "Game/BackendConnect/RatingChain.h"

#include <list>

namespace zorvanek {

/// Closes a finished game. The client that is first to mark its seat as having seen the end books it for
/// every seat, and marks the game as booked once the results are stored.
class Booking : private Owner {
public:
    Booking(OnlineContext& context, PlayerAccount& account, GameList& games, MatchLink& match,
            PushSender& push, Ladder& ladder)
        : _context(context), _account(account), _games(games), _match(match), _push(push), _ladder(ladder)
    {}

    void endGame(std::vector<OnlinePlayerRankData> results);
    void update();

    bool pending() const { return _waiting || _bookingsInFlight > 0; }
    bool calculatingRanks() const;

private:
    /// How the match saw the game end.
    struct Ending {
        std::string gameID;
        int surrenderedSeat = NOT_FOUND;
        std::vector<OnlinePlayerRankData> results;
    };

    void close(const Ending& ending);
    bool claimedByMe(const GameEntity& game) const;
    void bookCustomGame(const Ending& ending);
    void markBooked(const std::string& gameID);

    OnlineContext& _context;
    PlayerAccount& _account;
    GameList& _games;
    MatchLink& _match;
    PushSender& _push;
    Ladder& _ladder;
    std::optional<Ending> _waiting;
    int _bookingsInFlight = 0;
    std::list<RatingChain> _chains;
};

}  // namespace zorvanek

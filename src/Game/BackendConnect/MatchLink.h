#pragma once

#include "Game/BackendConnect/GameList.h"
#include "Game/BackendConnect/PushSender.h"

#include <set>

namespace zorvanek {

/// Keeps the open match and its stored game in step: moves one way, news the other.
class MatchLink : private Owner {
public:
    enum class Poll { ForTurns, NotForTurns };

    MatchLink(OnlineContext& context, GameList& games, PushSender& push)
        : _context(context), _games(games), _push(push)
    {}

    /// Starts over with the current game.
    void open(MatchListener& match, const Owner& owner);

    void takeTurn(int cellType, int location, bool gameOver);
    bool takingTurn() const { return _movesInFlight > 0; }
    /// A move that the board of this game shows was not stored.
    bool lostMoveIn(const std::string& gameID) const { return _gamesWithLostMove.contains(gameID); }

    void poll(Poll kind);
    void surrender();
    void reportChangeInScore(const std::string& gameID, int change) const;

private:
    void notifyNextPlayer(const GameEntity& game);
    void onPolled(Poll kind, const Loaded<GameEntity>& loaded);
    void announceSurrender(const GameEntity& game);

    OnlineContext& _context;
    GameList& _games;
    PushSender& _push;
    int _movesInFlight = 0;
    std::set<std::string> _gamesWithLostMove;

    // What the open match has been told.
    Owner _answers;
    std::string _gameID;
    int _turnsOnBoard = 0;
    int _surrenderedSeat = NOT_FOUND;
};

}  // namespace zorvanek

/*
 * Carries moves and surrenders between the open match and the stored game. open() attaches the
 * listener and takes the turn count from the current game; takeTurn() and poll() then both work
 * against _turnsOnBoard. News for the match goes through _answers, which open() cancels, whereas
 * the bookkeeping of a sent move is not tied to it and still runs when another match is open.
 */
#include "Game/BackendConnect/MatchLink.h"

#include <algorithm>

namespace zorvanek {

void MatchLink::open(MatchListener& match, const Owner& owner)
{
    // Answers meant for the previous match must not reach this one.
    _answers.cancelCallbacks();
    _context.match = {match, owner};
    const GameEntity game = _games.current() ? *_games.current() : GameEntity();
    _gameID = game.id;
    _turnsOnBoard = game.currentTurnNumber;
    _surrenderedSeat = game.surrenderedSeat();
    _gamesWithLostMove.erase(_gameID);
}

void MatchLink::takeTurn(int cellType, int location, bool gameOver)
{
    const GameEntity* held = _games.find(_gameID);
    // Copied now, because change() plays the move on the held copy at once.
    const GameEntity withoutMove = held ? *held : GameEntity{.id = _gameID};
    if (held && !held->ranked)
        _context.onCustomGameMove();

    const auto play = [cellType, location, turn = _turnsOnBoard, me = _context.identity.id,
                       now = _context.now()](GameEntity& game) {
        // Whose turn it is follows from the count, as it does on the board, whatever the record claims.
        const int seat = game.seatOf(me);
        // With two players, turn 5 belongs to seat 1 (5 % 2), so seat 0 is refused. So is a move
        // on a record whose count differs from the board's.
        if (!game.isOpen() || game.currentTurnNumber != turn || seat == NOT_FOUND ||
            turn % game.numOfPlayers != seat)
            return false;
        game.activePlayerIndex = seat;
        game.takeTurn(cellType, location);
        game.updateDate = now;
        return true;
    };
    auto tellMatch = _answers.guard([this](const std::optional<GameEntity>& stored) {
        if (stored && stored->surrenderedSeat() != NOT_FOUND)
            announceSurrender(*stored);
        else if (_context.match)
            _context.match->addInternetConnectivityError();
    });
    // Raised after `play` has captured the old count, so that a later poll does not report the
    // player's own move as new.
    ++_turnsOnBoard;
    ++_movesInFlight;
    _games.change(_gameID, play, Delivery::Confirmed,
                  [this, gameOver, withoutMove, tellMatch](const Modified<GameEntity>& result) mutable {
                      --_movesInFlight;
                      if (result.changed()) {
                          if (!gameOver)
                              notifyNextPlayer(*result.record);
                          return;
                      }
                      _gamesWithLostMove.insert(withoutMove.id);
                      // Without a record from the store, the held copy would go on showing the
                      // lost move. The lookup keeps hold() from adding a game that has left the
                      // list.
                      if (!result.record && _games.find(withoutMove.id))
                          _games.hold(withoutMove);
                      tellMatch(result.record);
                  });
}

void MatchLink::notifyNextPlayer(const GameEntity& game)
{
    // The next seat may still be empty: with one player and index 1, nobody is told.
    if (game.activePlayerIndex < std::ssize(game.players)) {
        _push.sendPushNotificationWithPlayerLoad(game.players[game.activePlayerIndex],
                                                 pushName(game.playerNicknames[game.turnPlayers.back()]) +
                                                     " took a turn. It is now your turn.");
    }
}

void MatchLink::poll(Poll kind)
{
    if (_context.match)
        _context.store.load<GameEntity>(_gameID, _answers, std::bind_front(&MatchLink::onPolled, this, kind));
}

void MatchLink::onPolled(Poll kind, const Loaded<GameEntity>& loaded)
{
    // A copy, asked again after every call: the match may close at any of them.
    const Attached<MatchListener> match = _context.match;
    if (!match)
        return;
    if (!loaded.record) {
        match->pollEnded();
        return reportIfUnreachable(match, loaded.error);
    }

    const GameEntity& game = *loaded.record;
    _games.hold(game);
    if (kind == Poll::ForTurns) {
        // A board at 5 and a record at 7 give two new turns; a record at 4 gives none and leaves
        // the board's count alone. The count is raised before updateTurns(), as that call may
        // close the match.
        const int newTurns = std::max(0, game.currentTurnNumber - _turnsOnBoard);
        _turnsOnBoard += newTurns;
        match->updateTurns(newTurns);
    }
    if (match)
        match->refreshPlayerText();
    if (match)
        announceSurrender(game);
    if (match && kind == Poll::NotForTurns)
        match->pollEnded();
}

void MatchLink::announceSurrender(const GameEntity& game)
{
    const int seat = game.surrenderedSeat();
    // The seat is remembered, so later polls that find the same surrender stay silent.
    if (seat != NOT_FOUND && std::exchange(_surrenderedSeat, seat) != seat && _context.match)
        _context.match->otherPlayerSurrendered(seat);
}

void MatchLink::surrender()
{
    _games.surrender(_gameID);
    // Noted here, so that the next poll does not announce the player's own surrender as another's.
    if (const GameEntity* game = _games.find(_gameID))
        _surrenderedSeat = game->surrenderedSeat();
}

void MatchLink::reportChangeInScore(const std::string& gameID, int change) const
{
    if (_context.match && gameID == _gameID)
        _context.match->setVictoryScreenChangeInScore(change);
}

}  // namespace zorvanek

/*
 * Holds copies of the player's games and keeps them in step with the store. Changes run on the
 * held copy first and on the stored record through change(), whose answer then replaces the copy.
 * Linking a game runs from link() to linkElsewhere() and, if both are refused, to notListed(),
 * which queues the news until a screen takes it.
 */
#include "Game/BackendConnect/GameList.h"

#include "Game/GameRecords/LinkRecords.h"
#include "Platform/SecureRandom.h"

#include <algorithm>

namespace zorvanek {

const GameEntity* findGame(const std::vector<GameEntity>& games, const std::string& gameID)
{
    const auto game = std::ranges::find(games, gameID, &GameEntity::id);
    return game == games.end() ? nullptr : &*game;
}

std::string ownLinkID(const GameEntity& game, const std::string& playerID)
{
    // Seat 1 of game "ab12" gives "ab12-1". The player must have a seat.
    return game.id + '-' + std::to_string(game.seatOf(playerID));
}

GameEntity* GameList::held(const std::string& gameID)
{
    const GameEntity* game = find(gameID);
    // The position found through the const lookup gives a pointer that may be written through. It
    // holds until the list grows or is replaced.
    return game ? &_games[game - _games.data()] : nullptr;
}

int GameList::countIncomplete(bool ranked) const
{
    return static_cast<int>(std::ranges::count_if(_games, [ranked](const GameEntity& game) {
        return game.ranked == ranked && game.status != GAME_STATUS_COMPLETE;
    }));
}

void GameList::setCurrent(const std::string& gameID)
{
    if (find(gameID))
        _currentID = gameID;
}

void GameList::prepend(std::vector<GameEntity> gathered)
{
    // Gathered A, B over earlier B, C gives A, B, C: B keeps its gathered place but takes the
    // earlier copy's contents, and C is appended.
    for (const GameEntity& game : std::exchange(_games, std::move(gathered)))
        hold(game);
}

void GameList::hold(const GameEntity& game)
{
    if (GameEntity* copy = held(game.id))
        *copy = game;
    else
        _games.push_back(game);
}

void GameList::change(const std::string& gameID, const RecordStore::Change<GameEntity>& change,
                      Delivery delivery, RecordStore::OnModified<GameEntity> done)
{
    if (GameEntity* copy = held(gameID))
        change(*copy);
    _context.store.modify<GameEntity>(
        gameID, change, delivery, *this, [this, done = std::move(done)](const Modified<GameEntity>& result) {
            // hold() appends what it cannot find, so a game no longer listed must not reach it.
            // While the store is still writing the record, this answer could undo a later change
            // that the held copy already shows.
            if (result.record && find(result.record->id) && !_context.store.isWriting(*result.record))
                hold(*result.record);
            if (done)
                done(result);
        });
}

void GameList::surrender(const std::string& gameID)
{
    if (!find(gameID))
        return;
    const auto giveUp = [me = _context.identity.id, now = _context.now()](GameEntity& game) {
        const int seat = game.seatOf(me);
        // Runs on the held copy and again on the stored one, which may have ended meanwhile.
        if (seat == NOT_FOUND || !game.isOpen())
            return false;
        game.surrender(seat);
        game.updateDate = now;
        return true;
    };
    change(gameID, giveUp, Delivery::Queued);
}

void GameList::link(const GameEntity& game)
{
    const std::string& me = _context.identity.id;
    const GamePlayerEntity link{ownLinkID(game, me), game.id, me};
    // Queued writes wait out an unreachable service, so every error here is a refusal.
    _context.store.create(link, Delivery::Queued, *this, [this, link](const std::string& error) {
        if (!error.empty())
            linkElsewhere(link);
    });
}

void GameList::linkElsewhere(const GamePlayerEntity& link)
{
    // The id follows from the seat, and a waiting game is open to all: somebody may have taken the id first.
    _context.store.loadPatiently<GamePlayerEntity>(
        link.id, *this, [this, link](const Loaded<GamePlayerEntity>& held) {
            // Without an answer nobody can tell whose link has the id, so the game counts as
            // unlisted.
            if (!held.error.empty())
                return notListed(link.gameID);
            if (held.record && held.record->gameID == link.gameID && held.record->playerID == link.playerID)
                return;  // from another device, or a lost answer
            _context.store.create(GamePlayerEntity{secureRandomHex(), link.gameID, link.playerID},
                                  Delivery::Queued, *this,
                                  [this, gameID = link.gameID](const std::string& error) {
                                      if (!error.empty())
                                          notListed(gameID);
                                  });
        });
}

void GameList::notListed(const std::string& gameID)
{
    _unlisted.push_back(gameID);
    tellUnlisted();
}

void GameList::tellUnlisted()
{
    // The match first: a hub that is opening it is on its way out.
    std::erase_if(_unlisted, [this](const std::string& gameID) {
        // Once the match has taken the news the hub is not asked. An id that neither takes stays
        // queued for the next call.
        return (_context.match && _context.match->gameNotListed(gameID)) ||
               (_context.hub && _context.hub->gameNotListed(gameID));
    });
}

}  // namespace zorvanek

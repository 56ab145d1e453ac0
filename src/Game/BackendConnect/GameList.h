#pragma once

#include "Game/BackendConnect/OnlineContext.h"
#include "Game/GameRecords/GameEntity.h"
#include "Game/GameRecords/LinkRecords.h"

namespace zorvanek {

const GameEntity* findGame(const std::vector<GameEntity>& games, const std::string& gameID);
/// The id of the link that the game writes for a player who has a seat in it. It follows from the seat, so
/// that linking twice cannot list the game twice.
std::string ownLinkID(const GameEntity& game, const std::string& playerID);

/// The held copies of the player's games, and which of them is current.
class GameList : private Owner {
public:
    explicit GameList(OnlineContext& context) : _context(context) {}

    const std::vector<GameEntity>& games() const { return _games; }
    const GameEntity* find(const std::string& gameID) const { return findGame(_games, gameID); }
    int countIncomplete(bool ranked) const;

    /// Known by its id, so that a list which is rebuilt cannot make another game current.
    const GameEntity* current() const { return find(_currentID); }
    void setCurrent(const std::string& gameID);

    void clear() { _games.clear(); }
    /// Puts gathered games ahead of those that were added while they loaded.
    void prepend(std::vector<GameEntity> gathered);
    /// Replaces the held copy, or appends the game if there is none.
    void hold(const GameEntity& game);

    /// Changes a stored game. If it is listed, the held copy shows the change at once and follows the store
    /// when that answers.
    void change(const std::string& gameID, const RecordStore::Change<GameEntity>& change, Delivery delivery,
                RecordStore::OnModified<GameEntity> done = {});
    /// Marks the player's seat as surrendered in a listed game that is still open.
    void surrender(const std::string& gameID);

    /// Stores the record that keeps a game in which the player has a seat on the player's list. Where the
    /// store refuses it, the open screen hears gameNotListed().
    void link(const GameEntity& game);
    /// Tells the open screen of the games that could not be linked, until one has shown the news. Call once
    /// a frame, so that news which no screen could show reaches the next one.
    void tellUnlisted();

private:
    /// Where the link's own id is taken by another record, stores it under a new one.
    void linkElsewhere(const GamePlayerEntity& link);
    void notListed(const std::string& gameID);

    GameEntity* held(const std::string& gameID);

    OnlineContext& _context;
    std::vector<GameEntity> _games;
    std::string _currentID;
    /// Games that the player has a seat in and whose link was refused, while no screen has said so.
    std::vector<std::string> _unlisted;
};

}  // namespace zorvanek

#pragma once

#include "Game/BackendConnect/GameList.h"
#include "Game/BackendConnect/PushSender.h"
#include "Game/GameRecords/LinkRecords.h"

namespace zorvanek {

/// The ways into a game and out of it: creating, joining, declining and removing.
class Seating : private Owner {
public:
    enum class Join { Invited, Random, Ranked };
    /// Without a seat, `game` is the game as stored, or nothing where it is gone, or an error.
    using OnJoined = std::function<void(bool seated, const Loaded<GameEntity>& game)>;

    Seating(OnlineContext& context, PlayerAccount& account, GameList& games, PushSender& push)
        : _context(context), _account(account), _games(games), _push(push)
    {}

    void addGame(int numOfPlayers, const std::vector<std::string>& invitedIDs, int mapID, bool ranked,
                 bool random);
    /// Takes the next seat if the stored game still has one, lists the game and makes it current.
    void takeSeat(const std::string& gameID, Join join, OnJoined done);

    void accept(const InviteEntity& invite);
    void reject(const InviteEntity& invite);
    /// Deletes every link of the player to the game, and ends with the list reopened or a message.
    void removeGame(const std::string& gameID);

private:
    void withdraw(const std::string& gameID, const std::vector<GamePlayerEntity>& links,
                  const Attached<HubListener>& hub);
    bool seatsMe(const Loaded<GameEntity>& game) const;

    OnlineContext& _context;
    PlayerAccount& _account;
    GameList& _games;
    PushSender& _push;
};

}  // namespace zorvanek

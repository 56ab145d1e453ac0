#pragma once

#include "Game/BackendConnect/GameList.h"
#include "Game/BackendConnect/PlayerAccount.h"
#include "Game/GameRecords/LinkRecords.h"

namespace zorvanek {

/// Rebuilds the game list, and then the open invitations, for the hub.
class Gathering : private Owner {
public:
    Gathering(OnlineContext& context, PlayerAccount& account, GameList& games)
        : _context(context), _account(account), _games(games)
    {}

    void start();
    void update();

    const std::vector<InviteEntity>& invites() const { return _invites; }
    const std::vector<GameEntity>& invitedGames() const { return _invitedGames; }

private:
    /// One answer for each game asked for, in that order.
    using LoadedGames = std::vector<Loaded<GameEntity>>;

    void loadGames(const std::vector<std::string>& gameIDs, std::function<void(const LoadedGames&)> done);
    void onLinks(const Found<GamePlayerEntity>& links);
    /// Deletes the links whose games are gone or can never be listed. Anyone may write a link, and the hub
    /// reads only the newest page of them: links that lead nowhere would otherwise keep the player's older
    /// games off the list for good. A game that did not load may still be there, so its link stays.
    void dropDeadLinks(const std::vector<GamePlayerEntity>& links, const LoadedGames& loaded);
    /// Keeps one link of each listed game and deletes the others, for a page of copies would likewise keep
    /// the older games away, and the game could not be removed while it has more than one. The game's own
    /// link is kept where it is there, else the first by id, so that every device keeps the same one.
    void dropDuplicateLinks(const std::vector<GamePlayerEntity>& links, const LoadedGames& loaded);
    void doneGatheringGames(const LoadedGames& loaded);
    void gatherInvites();
    void onInvites(Found<InviteEntity> found);
    /// Takes the games of the offered invitations from `next` on, as many as there are free slots. Where a
    /// game is missing or cannot be played, the next invitation is taken in its place: a record that anyone
    /// can write must not keep the others away. Such an invitation is closed, for the hub reads only the
    /// newest page of them; one whose game did not load stays open.
    void takeInvites(std::size_t next);
    /// Whether the game belongs on the list. A game that fails this will not pass later: a rejected game
    /// stays rejected, no seat is ever taken away, and a link is written only once the store holds the seat.
    bool isListed(const GameEntity& game) const;
    std::size_t freeCustomSlots() const;

    OnlineContext& _context;
    PlayerAccount& _account;
    GameList& _games;
    Attached<HubListener> _hub;
    bool _waitingForPlayer = false;
    /// The open invitations, newest first.
    std::vector<InviteEntity> _offered;
    std::vector<InviteEntity> _invites;
    std::vector<GameEntity> _invitedGames;
};

}  // namespace zorvanek

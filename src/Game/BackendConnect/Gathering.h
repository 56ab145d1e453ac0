#pragma once

#include "Game/BackendConnect/GameList.h"
#include "Game/BackendConnect/PlayerAccount.h"
#include "Game/GameRecords/LinkRecords.h"

#include <set>

namespace zorvanek {

/// Rebuilds the game list, and then the open invitations, for the hub.
///
/// Anyone may write a game, and a newer version may write what this one cannot show, so a game that is not
/// listed now may be listed later: what the gathering passes over it leaves as it is. It deletes a link, or
/// closes an invitation, only where the service says that the game does not exist. So that records which it
/// passes over cannot keep older ones away, it reads on past them, within MOST_PAGES_READ pages.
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
    void onLinks(const Found<GamePlayerEntity>& page, const RecordStore::NextPage& next);
    /// Whether the link is one of the player's that a game can be loaded by. The others are passed over
    /// without a request, for the load would only be refused.
    bool isOwnLink(const GamePlayerEntity& link) const;
    /// Deletes the links whose game the service says does not exist.
    void dropLinksToAbsentGames(const std::vector<GamePlayerEntity>& links);
    int countListed() const;
    void doneGatheringGames();
    void gatherInvites();
    void onInvites(Found<InviteEntity> page, RecordStore::NextPage next);
    /// Whether the invitation is one that the player could accept, as far as the invitation itself says.
    bool isOpenToMe(const InviteEntity& invite) const;
    /// Takes the games of the offered invitations from `next` on, as many as there are free slots. Where a
    /// game cannot be joined, the next invitation is taken in its place, and the next page is read once
    /// these run out.
    void takeInvites(std::size_t next);
    /// Whether the game belongs on the list, or an invitation to it on the hub.
    bool isListed(const GameEntity& game) const;
    bool isJoinable(const GameEntity& game) const;
    std::size_t freeCustomSlots() const;

    OnlineContext& _context;
    PlayerAccount& _account;
    GameList& _games;
    Attached<HubListener> _hub;
    bool _waitingForPlayer = false;

    /// The games of the player's links, in the order of the links, each once.
    LoadedGames _loaded;
    std::set<std::string> _askedGames;
    std::set<std::string> _absentGames;

    /// The open invitations, newest first within each page.
    std::vector<InviteEntity> _offered;
    RecordStore::NextPage _moreInvites;
    std::vector<InviteEntity> _invites;
    std::vector<GameEntity> _invitedGames;
};

}  // namespace zorvanek

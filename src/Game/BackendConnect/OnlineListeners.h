#pragma once

#include <string>

// How the online screens hear from EntityManager. Every call comes from a later frame than the request that
// it answers, and only while the screen that asked is still there.

namespace zorvanek {

class HubListener {
public:
    virtual ~HubListener() = default;

    // A gathering ends with setGamesFailed(), or with setGamesGathered() and then one of the other two.
    virtual void setGamesGathered() = 0;
    virtual void setGamesFailed() = 0;
    virtual void setInvitesGathered() = 0;
    virtual void setInvitesFailed() = 0;

    /// The service was out of reach for a gathering, an accepted invitation or a removal.
    virtual void addInternetConnectivityError() = 0;

    /// The player has the seat of an accepted invitation, and its game is the current game.
    virtual void launchGameInOnlinePlay(const std::string& gameID) = 0;
    /// The game of an accepted invitation has been removed or has no seat left.
    virtual void inviteNoLongerExists() = 0;
    /// The seat of an accepted invitation was not taken, for another reason than an unreachable service. The
    /// invitation is still open.
    virtual void inviteNotAccepted(const std::string& gameID) = 0;
    /// A game has been removed from the player's list.
    virtual void returnToOnlineGamesList() = 0;
    /// A game could not be removed from the player's list, for another reason than an unreachable service.
    virtual void gameNotRemoved(const std::string& gameID) = 0;
    /// The player has a seat in the game, but the store refused the record that lists it, so the list will
    /// lack it after a restart. False where the screen cannot show that now; the next screen hears it then.
    virtual bool gameNotListed(const std::string& gameID) = 0;
};

class MatchListener {
public:
    virtual ~MatchListener() = default;

    /// A poll for turns has answered. The last `count` turns of the current game are new to the board: they
    /// were not there when the match was attached, were not submitted by it, and were not reported before.
    virtual void updateTurns(int count) = 0;
    /// A poll has ended without a call of updateTurns(): it did not ask for turns, or it failed.
    virtual void pollEnded() = 0;
    /// A poll has answered; a seat may have been taken.
    virtual void refreshPlayerText() = 0;
    /// Called once for a seat, whether a poll or a refused move brings the news.
    virtual void otherPlayerSurrendered(int seat) = 0;
    /// A poll could not reach the service, or a move was not stored for any reason but a surrender.
    virtual void addInternetConnectivityError() = 0;
    /// The player's own rating change, when this client books a ranked game.
    virtual void setVictoryScreenChangeInScore(int change) = 0;
    /// As HubListener::gameNotListed(); the match hears it first.
    virtual bool gameNotListed(const std::string& gameID) = 0;
};

}  // namespace zorvanek

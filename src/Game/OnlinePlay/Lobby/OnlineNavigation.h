#pragma once

namespace zorvanek {

class MapManager;

/// In the order of the bottom bar.
enum class OnlineTab { Custom, Profile, Ranked };

/// What the online hub asks of Main.
class OnlineNavigation {
public:
    virtual ~OnlineNavigation() = default;

    virtual const MapManager& mapManager() const = 0;
    virtual void reloadGameCenterFriends() = 0;
    /// For a screen that has lost its connection.
    virtual void recheckInternetConnectivity() = 0;

    /// Disposes the hub. The main menu follows unless a match has been opened.
    virtual void removeOnlinePlay(bool startGame) = 0;
    virtual void setLastOnlinePlayTab(OnlineTab tab) = 0;
    /// Replaces the hub or the match with a new hub on the last tab.
    virtual void returnToOnlineGamesList() = 0;
    /// Replaces them with a notice, which leads to a new hub.
    virtual void inviteNoLongerExists() = 0;

    /// Opens the online service's current game, new or stored. False where it has no seat for the player, or
    /// a map that this version does not know.
    virtual bool initOnlineGameManager() = 0;
    virtual void createGameLoader() = 0;
    virtual void removeGameLoader() = 0;
};

}  // namespace zorvanek

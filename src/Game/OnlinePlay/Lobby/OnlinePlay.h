#pragma once

#include "Game/BackendConnect/OnlineListeners.h"
#include "Game/OnlinePlay/Cards/GameActions.h"
#include "Game/OnlinePlay/Lobby/OnlineNavigation.h"
#include "Game/Utils/KX_UI.h"

namespace zorvanek {

class CardList;
class ProfileScreen;
class TabBar;
struct Map;

/// The online hub: the player's games, invitations and record on three tabs, reloaded while they are shown.
///
/// It waits for one thing at a time, and while it does its cards rest and no refresh starts. So the list of
/// games is never replaced under a game that is being joined or opened. OnlinePlay.cpp holds the loading and
/// the tabs, OnlinePlayCards.cpp what the cards do.
class OnlinePlay : public KX_UI, private HubListener, private GameActions {
public:
    static constexpr const char* VISIT_EVENT = "Online";
    /// In frames.
    static constexpr int REFRESH_TIME = 600;
    static constexpr int LOAD_TIMEOUT = 600;

    OnlinePlay(OnlineNavigation& main, OnlineTab openingTab);

private:
    struct Load {
        bool gamesGathered = false;
        bool gamesFailed = false;
        /// Gathered or not: the games are shown either way.
        bool invitesAnswered = false;

        bool ended() const { return gamesGathered ? invitesAnswered : gamesFailed; }
    };

    // Waiting and loading

    /// Runs `then` on the first frame on which `ended` holds, or `timedOut` after LOAD_TIMEOUT frames.
    /// Without a `timedOut` the hub gives up to the main menu.
    void waitFor(std::function<bool()> ended, Action then, Action timedOut = {});
    bool busy() const { return _wait.active(); }
    void showLoader(std::string caption);
    void load();
    void reload();
    void createScreen();

    // The tabs

    void openTab(OnlineTab tab);
    void discardTabs();
    void startRefresher();
    void removeRefreshers() override { _refresher.cancel(); }
    void hideUI();
    void showUI();

    // Closing

    bool takesInput() const { return !_openingGame && !_connectionError && !closing(); }
    void stopWaiting();
    void backToMainMenu();
    /// Leaves for the current game.
    void removeToStartGame();
    /// For a game that cannot be opened after all.
    void stayOpen();
    void death() override { _main.removeOnlinePlay(_startGame); }

    // The cards

    void buildCustomList();
    void buildRankedList();
    /// The action of a card that only opens a window.
    template <class Window>
    Action opening();
    void findGame(bool ranked);
    void openWizard();
    void viewLadder();
    void startNewGame(bool ranked);
    void startNewCustomGame(const std::string& friendID, const Map& map);
    void setOpeningGame(bool opening);
    /// Opens a game that a card asked for, unless its list is being dragged.
    void loadGame(const std::string& gameID);
    void openGame(const std::string& gameID);
    bool hearsAcceptance() const;

    bool sliding() const override;
    void enterGame(const std::string& gameID) override;
    void forfeitGame(const std::string& gameID) override;
    void removeGame(const std::string& gameID) override;
    void acceptInvite(const std::string& gameID) override;
    void rejectInvite(const std::string& gameID) override;

    // What the online service reports

    void setGamesGathered() override { _load.gamesGathered = true; }
    void setGamesFailed() override { _load.gamesFailed = true; }
    void setInvitesGathered() override { _load.invitesAnswered = true; }
    void setInvitesFailed() override { _load.invitesAnswered = true; }
    void addInternetConnectivityError() override;
    void launchGameInOnlinePlay(const std::string& gameID) override;
    void inviteNoLongerExists() override;
    void inviteNotAccepted(const std::string& gameID) override;
    void gameNotRemoved(const std::string& gameID) override;
    bool gameNotListed(const std::string& gameID) override;
    void returnToOnlineGamesList() override;

    OnlineNavigation& _main;
    OnlineTab _openingTab;
    Load _load;
    Handle _wait;
    Handle _refresher;
    int _refreshTimer = 0;
    /// From the tap that opens a game.
    bool _openingGame = false;
    bool _startGame = false;

    /// The bar and the tabs, which make way for a search or the wizard.
    Node& _bottomHolder;
    Handle _holderFade;
    Ref<TabBar> _tabBar;
    Ref<ProfileScreen> _profileScreen;
    /// Of the list tab shown last.
    Ref<CardList> _list;
    OnlineTab _listTab = OnlineTab::Custom;
    Ref<KX_UI> _loader;
    /// A message, the ladder or the wizard.
    Ref<KX_UI> _window;
    Ref<KX_UI> _connectionError;
};

}  // namespace zorvanek

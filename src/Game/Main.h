#pragma once

#include "Engine/Assets/TextureLibrary.h"
#include "Game/OnlinePlay/Lobby/OnlineNavigation.h"
#include "Game/UI/Environment.h"
#include "Game/UI/Menu/MainMenu.h"

namespace zorvanek {

class MapManager;
class ReachabilityMonitor;
class ScrollText;
struct MatchConfig;
class SignIn;

/// The root of the display tree, and the hub that opens every top-level screen.
///
/// A screen never includes this header: it is handed callbacks, or a small interface of its own that Main
/// implements. It ends by being disposed, which empties its Ref here and its place as an achievement host.
/// Main.cpp holds the start-up, MainNavigation.cpp the hub, and MainOnline.cpp its online screens.
class Main : public Widget, public MainMenu::Hub, public OnlineNavigation {
public:
    explicit Main(Environment& environment);
    ~Main() override;

    /// Takes the asset manager whose queue holds the packaged files, and starts loading them.
    void startGame(AssetManager& assetManager);

    /// Adds a line to the debug overlay, if someone has made that visible.
    static void updateDebugText(const std::string& line);
    static Ref<ScrollText> debugText;

    /// There from the end of loading.
    const MapManager& mapManager() const override { return *_mapManager; }

    // The menu and what opens over it

    /// A menu that is being left does not count as open.
    void openMainMenu();
    void openMainOptions() override;
    void openCredits();
    void addAchievementScreen() override;

    // Local play

    void openLocalPlay() override;
    void initGameManager(const MatchConfig& config);
    void removeGameManager();

    // The campaign

    void openCampaign() override;
    /// The practice tutorial, which no menu offers.
    void openTutorial();
    void removeTutorial();

    // The editor

    void openMapEditor() override;

    // Reachability and sign-in

    /// This machine's own server needs no connection to the internet, even where it cannot be had; but
    /// until its search is over nobody knows whether there is one.
    bool internet() const override;
    void checkInternetConnectivity(bool relaunch) override;
    void recheckInternetConnectivity() override;
    bool admitToOnlinePlay() override;
    void openGameCenter() override;
    SignIn& signIn() { return *_signIn; }

    // Online play

    void openOnlinePlay() override;
    void removeOnlinePlay(bool startGame) override;
    void setLastOnlinePlayTab(OnlineTab tab) override { _lastOnlinePlayTab = tab; }
    void returnToOnlineGamesList() override;
    void inviteNoLongerExists() override;
    void reloadGameCenterFriends() override;
    bool initOnlineGameManager() override;
    void removeOnlineGameManager();
    void createGameLoader() override;
    void removeGameLoader() override;

private:
    void addDebugOverlay();
    void openSave();
    void initBackground();
    void init();
    void setupSocialSharing();
    void setupAnalytics();
    void setupRatingPrompt();
    void removeEnjoyTheGame(bool enjoying);
    void openOnlinePlay(OnlineTab tab);
    void closeOnlineScreens();

    /// Opens a screen on top of the others, unless `slot` already holds one. True if it did.
    template <class Screen, class Slot, class... Arguments>
    bool open(Ref<Slot>& slot, Arguments&&... arguments)
    {
        if (slot)
            return false;
        slot = add<Screen>(std::forward<Arguments>(arguments)...);
        return true;
    }

    Environment& _environment;
    TextureLibrary _loaderAtlas{scaleFactor};
    std::unique_ptr<Achievements> _achievements;
    std::unique_ptr<SoundController> _soundController;
    std::unique_ptr<MapManager> _mapManager;

    std::unique_ptr<SignIn> _signIn;
    Owner _serviceCheck;  ///< the check that waits for the backend's address
    std::unique_ptr<ReachabilityMonitor> _serviceMonitor;
    bool _internet = false;
    bool _loadedOnlinePlay = false;
    OnlineTab _lastOnlinePlayTab = OnlineTab::Custom;

    Ref<MainMenu> _mainMenu;
    Ref<KX_UI> _mainOptions;
    Ref<KX_UI> _credits;
    Ref<KX_UI> _gameSetup;
    Ref<KX_UI> _gameManager;
    Ref<KX_UI> _campaign;
    Ref<KX_UI> _tutorial;
    Ref<KX_UI> _achievementScreen;
    Ref<KX_UI> _onlinePlay;
    Ref<KX_UI> _onlineGameManager;
    Ref<KX_UI> _gameLoader;
};

}  // namespace zorvanek

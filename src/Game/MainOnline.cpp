/*
 * Moves the player between the online lobby, an online match and the main menu. The lobby and the
 * match each have a slot that open refuses to fill twice, so the ways back to the lobby first
 * empty both through closeOnlineScreens. Matches leave through the callbacks given to them in
 * initOnlineGameManager.
 */
#include "Game/Main.h"

#include "Game/BackendConnect/EntityManager.h"
#include "Game/Maps/MapManager.h"
#include "Game/OnlinePlay/Lobby/OnlinePlay.h"
#include "Game/OnlinePlay/Match/OnlineGameManager.h"
#include "Game/UI/Achievements/Achievements.h"
#include "Game/UI/Menu/Prompts.h"
#include "Game/UI/SignIn/SignIn.h"
#include "Game/Utils/Loader.h"

namespace zorvanek {

void Main::openOnlinePlay()
{
    openOnlinePlay(OnlineTab::Profile);
}

void Main::openOnlinePlay(OnlineTab tab)
{
    // Friends are loaded only the first time the lobby really opens. If the slot is held, the
    // exchange is not reached and the flag stays as it was.
    if (open<OnlinePlay>(_onlinePlay, *this, tab) && !std::exchange(_loadedOnlinePlay, true))
        reloadGameCenterFriends();
}

void Main::removeOnlinePlay(bool startGame)
{
    if (!_onlinePlay)
        return;
    _onlinePlay.dispose();
    // When a game is about to start, the visit's timed event is left running and no menu opens.
    if (startGame)
        return;
    services->analytics->endTimedEvent(OnlinePlay::VISIT_EVENT);
    openMainMenu();
}

void Main::closeOnlineScreens()
{
    _onlineGameManager.dispose();
    _onlinePlay.dispose();
}

void Main::returnToOnlineGamesList()
{
    // Without this, open would find the old lobby in its slot and the chosen tab would not be
    // shown.
    closeOnlineScreens();
    openOnlinePlay(_lastOnlinePlayTab);
}

void Main::inviteNoLongerExists()
{
    closeOnlineScreens();
    add<InviteNoLongerExists>([this] { openOnlinePlay(OnlineTab::Custom); });
}

void Main::reloadGameCenterFriends()
{
    _signIn->reloadGameCenterFriends();
}

bool Main::initOnlineGameManager()
{
    const Map* map = _mapManager->getMap(entityManager->getCurrentMap());
    // The map is tested before it is dereferenced below. False means that no match was opened.
    if (!map || !OnlineGameManager::canOpenCurrentGame())
        return false;
    const OnlineMatchExits exits{.backToGamesList = [this] { returnToOnlineGamesList(); },
                                 .Quit = [this] { removeOnlineGameManager(); },
                                 .connectionLost =
                                     [this] {
                                         // Comes before the removal, so internet() no longer
                                         // relies on the old answer when the menu opens.
                                         recheckInternetConnectivity();
                                         removeOnlineGameManager();
                                     }};
    if (open<OnlineGameManager>(_onlineGameManager, *map, exits))
        achievements->registerHost(AchievementHost::Kind::OnlineGameManager, *_onlineGameManager);
    // Also true if a match was already open; that one stays and is not registered again.
    return true;
}

void Main::removeOnlineGameManager()
{
    // A second exit call finds the slot empty and does not ask for the menu again.
    if (_onlineGameManager) {
        _onlineGameManager.dispose();
        openMainMenu();
    }
}

void Main::createGameLoader()
{
    // An earlier loader is removed at once, without its fade, so two never show together.
    _gameLoader.dispose();
    auto& loader = place<Loader>(stageCenter, "Loading Game Data", 38, false);
    loader.darkenBehind();
    _gameLoader = loader;
}

void Main::removeGameLoader()
{
    if (_gameLoader)
        _gameLoader->startFadeOut();
}

}  // namespace zorvanek

/*
 * Runs the online hub: it requests the data, waits frame by frame behind a loader, and then builds
 * the tab bar and the open tab. Tabs are made when first opened and thrown away at each load, so
 * their cards match the latest data. An idle timer starts a new load. The hub leaves by fading
 * out, either to the main menu or into a game, and waits and refreshers are stopped before that.
 */
#include "Game/OnlinePlay/Lobby/OnlinePlay.h"

#include "Game/BackendConnect/EntityManager.h"
#include "Game/Core/MatchLimits.h"
#include "Game/OnlinePlay/InternetConnectivityError.h"
#include "Game/OnlinePlay/Lobby/CardList.h"
#include "Game/OnlinePlay/Profile/ProfileScreen.h"
#include "Game/Setup/TabBar.h"
#include "Game/Utils/Loader.h"
#include "Platform/Services/DeviceServices.h"

namespace zorvanek {
namespace {

constexpr TabBar::Names TAB_NAMES{"Custom Play", "Profile", "Ranked Play"};
constexpr Seconds HOLDER_FADE_TIME = 1s;

}  // namespace

OnlinePlay::OnlinePlay(OnlineNavigation& main, OnlineTab openingTab)
    : _main(main), _openingTab(openingTab), _bottomHolder(add<Node>())
{
    _main.setLastOnlinePlayTab(openingTab);
    services->analytics->startTimedEvent(VISIT_EVENT);
    // Online games have no limits, and the wizard's summary shows what is stored.
    for (const MatchLimit& limit : {GAME_LENGTH, TURN_LENGTH})
        limit.write(*saveDataObject, limit.unlimited);

    // Attached before load() sends the first requests, so that the hub is known when answers
    // arrive.
    entityManager->attachHub(*this, *this);
    showLoader("Loading Online Data");
    load();
}

// Waiting and loading

void OnlinePlay::waitFor(std::function<bool()> ended, Action then, Action timedOut)
{
    // Callers that give no timeout action return to the main menu.
    if (!timedOut)
        timedOut = [this] { backToMainMenu(); };
    _wait = onFrame([this, ended = std::move(ended), then = std::move(then), timedOut = std::move(timedOut),
                     frames = 0]() mutable {
        // Counts frames, not seconds. Once the limit is passed the wait counts as failed, and
        // ended() is no longer asked.
        const bool tooLate = ++frames > LOAD_TIMEOUT;
        if (!tooLate && !ended())
            return;
        // Cancelled before the follow-up runs, since that may start another wait in the same
        // _wait.
        _wait.cancel();
        if (_loader)
            _loader->startFadeOut();
        tooLate ? timedOut() : then();
    });
}

void OnlinePlay::showLoader(std::string caption)
{
    _loader.dispose();
    _loader = place<Loader>(stageCenter, std::move(caption), 38);
    _loader->setTouchable(false);
}

void OnlinePlay::load()
{
    // The flags of the last load are cleared before the requests go out; clearing them later could
    // erase an answer.
    _load = {};
    entityManager->refreshPlayerEntity();
    entityManager->gatherGamesFromPlayerID();
    // A load can end without the games, and the hub then closes instead of showing empty lists.
    waitFor([this] { return _load.ended(); },
            [this] { _load.gamesGathered ? createScreen() : backToMainMenu(); });
}

void OnlinePlay::reload()
{
    removeRefreshers();
    _main.reloadGameCenterFriends();
    load();
}

void OnlinePlay::createScreen()
{
    // The bar outlives reloads, so it is built only once.
    if (!_tabBar) {
        const Action back = [this] {
            if (alive() && takesInput() && !(_list && _list->sliding()))
                backToMainMenu();
        };
        _tabBar = _bottomHolder.add<TabBar>(TAB_NAMES, 36, back, [this](int tab) {
            if (takesInput())
                openTab(static_cast<OnlineTab>(tab));
        });
    }
    // The hidden tabs go too: their cards may stand for games that are no longer listed.
    discardTabs();
    // openTab() keeps _openingTab up to date, so a reload comes back to the tab that was open.
    openTab(_openingTab);
}

// The tabs

void OnlinePlay::openTab(OnlineTab tab)
{
    const bool profile = tab == OnlineTab::Profile;
    // Custom and Ranked share _list, and _listTab tells which one it holds. Changing between them
    // rebuilds it, while a visit to the profile only hides it.
    if (profile && !_profileScreen) {
        _profileScreen =
            _bottomHolder.add<ProfileScreen>(static_cast<GameActions&>(*this), _main.mapManager());
        // The end of a load would take the congratulation away unread.
        if (_load.ended())
            _profileScreen->checkForLeague();
    } else if (!profile && (!_list || _listTab != tab)) {
        _list.dispose();
        _listTab = tab;
        tab == OnlineTab::Ranked ? buildRankedList() : buildCustomList();
    }
    if (_profileScreen)
        _profileScreen->setVisible(profile);
    if (_list)
        _list->setVisible(!profile);

    _tabBar->mark(static_cast<int>(tab));
    _openingTab = tab;
    _main.setLastOnlinePlayTab(tab);
    _refreshTimer = 0;
    startRefresher();
}

void OnlinePlay::discardTabs()
{
    _profileScreen.dispose();
    _list.dispose();
}

void OnlinePlay::startRefresher()
{
    removeRefreshers();
    _refresher = onFrame([this] {
        // The order matters: the counter grows only in frames when the hub is neither busy nor
        // closed to input. Opening a tab sets it back to 0.
        if (busy() || !takesInput() || ++_refreshTimer < REFRESH_TIME)
            return;
        discardTabs();
        showLoader("Refreshing Online Data");
        reload();
    });
}

void OnlinePlay::hideUI()
{
    removeRefreshers();
    // An earlier fade must not go on beside the new one, or its end could hide a holder that
    // showUI() has brought back.
    _holderFade.cancel();
    _holderFade =
        _bottomHolder.tween(HOLDER_FADE_TIME, {.alpha = 0}, [this] { _bottomHolder.setVisible(false); });
}

void OnlinePlay::showUI()
{
    startRefresher();
    _holderFade.cancel();
    _bottomHolder.setVisible(true);
    _holderFade = _bottomHolder.tween(HOLDER_FADE_TIME, {.alpha = 1});
}

// Closing

void OnlinePlay::stopWaiting()
{
    _wait.cancel();
    removeRefreshers();
}

void OnlinePlay::backToMainMenu()
{
    stopWaiting();
    startFadeOut();
}

void OnlinePlay::removeToStartGame()
{
    // Without a usable game the hub stays, and stayOpen() undoes the opening state and brings the
    // interface back.
    if (!_main.initOnlineGameManager())
        return stayOpen();
    stopWaiting();
    // Set before the fade starts, so that it is in place when the hub closes.
    _startGame = true;
    startFadeOut();
}

void OnlinePlay::stayOpen()
{
    _wait.cancel();
    setOpeningGame(false);
    showUI();
}

void OnlinePlay::addInternetConnectivityError()
{
    // Several requests may fail together, but one notice is enough, and a closing hub needs none.
    if (_connectionError || closing())
        return;
    stopWaiting();
    _main.removeGameLoader();
    _connectionError = add<InternetConnectivityError>([this] {
        _main.removeOnlinePlay(false);
        _main.recheckInternetConnectivity();
    });
}

}  // namespace zorvanek

#include "Game/OnlinePlay/Lobby/OnlinePlay.h"

#include "Engine/Random.h"
#include "Game/BackendConnect/EntityManager.h"
#include "Game/BackendConnect/Playable.h"
#include "Game/Maps/MapManager.h"
#include "Game/OnlinePlay/Invite/OnlineGameSetup.h"
#include "Game/OnlinePlay/League/LadderScreen.h"
#include "Game/OnlinePlay/Lobby/CardList.h"
#include "Game/OnlinePlay/Lobby/MessageWindows.h"
#include "Game/OnlinePlay/Profile/ProfileScreen.h"
#include "Platform/Services/DeviceServices.h"

#include <algorithm>

namespace zorvanek {
namespace {

/// Lets the loader show before the match replays its turns.
constexpr Seconds ENTER_DELAY = 0.5s;

}  // namespace

// The lists

template <class Window>
Action OnlinePlay::opening()
{
    return [this] {
        removeRefreshers();
        _window = add<Window>();
    };
}

void OnlinePlay::buildCustomList()
{
    const EntityManager& online = *entityManager;
    const auto slotsInUse = std::ssize(online.invitedGames()) + online.getTotalNumberIncompleteGames();
    services->analytics->logEvent("Number of Online Games", {{"OnlineGames", std::to_string(slotsInUse)}});

    const bool full = slotsInUse >= online.currentPlayerEntity()->customGameLimit();
    const auto newGame = [this, full](const char* title, const Action& start) {
        return Offer::newGame(title, full ? opening<OnlineMaxSlotWindow>() : start);
    };
    std::vector offers{newGame("Random Match", [this] { findGame(/*ranked=*/false); })};
    if (!isAndroid())
        offers.push_back(newGame("Invite Friends", [this] { openWizard(); }));

    std::vector<GameSummary> games = summariseInvitations(online, _main.mapManager());
    std::ranges::copy_if(summariseGames(online, _main.mapManager()), std::back_inserter(games),
                         std::not_fn(&GameSummary::ranked));
    _list = _bottomHolder.add<CardList>(static_cast<GameActions&>(*this), offers, games);
}

void OnlinePlay::buildRankedList()
{
    const EntityManager& online = *entityManager;
    const PlayerEntity& player = *online.currentPlayerEntity();
    std::vector offers{Offer{.picture = "Ladder",
                             .title = "View Ladder",
                             .action = player.hasDivision() ? [this] { viewLadder(); }
                                                            : opening<YouMustJoinLeagueWindow>()}};
    if (online.getTotalNumberIncompleteRankedGames() < player.rankedGameLimit())
        offers.push_back(Offer::newGame("Ranked Match", [this] { findGame(/*ranked=*/true); }));

    std::vector<GameSummary> games = summariseGames(online, _main.mapManager());
    std::erase_if(games, std::not_fn(&GameSummary::ranked));
    std::ranges::stable_sort(games, {}, &GameSummary::sortValue);
    _list = _bottomHolder.add<CardList>(static_cast<GameActions&>(*this), offers, games);
}

bool OnlinePlay::sliding() const
{
    const bool dragged = (_list && _list->visible() && _list->sliding()) ||
                         (_profileScreen && _profileScreen->visible() && _profileScreen->sliding());
    // A second finger may have been down on a card when the first opened a window.
    return dragged || busy() || !alive() || !takesInput() || _window;
}

void OnlinePlay::viewLadder()
{
    removeRefreshers();
    if (!entityManager->currentPlayerEntity()->hasDivision())
        return;
    showLoader("Loading Rank Data");
    entityManager->generateCurrentLadder();
    const Action show = [this] {
        removeRefreshers();
        _window = add<LadderScreen>(*entityManager->currentPlayerEntity(), entityManager->currentLadder(),
                                    entityManager->identity().nickname);
    };
    waitFor([] { return !entityManager->currentLadder().empty(); }, show, [this] { reload(); });
}

// New games

void OnlinePlay::findGame(bool ranked)
{
    if (ranked) {
        entityManager->findRankedGames();
    } else {
        hideUI();
        entityManager->findRandomGames();
    }
    waitFor(
        [ranked] {
            return !(ranked ? entityManager->seekingRankedGame() : entityManager->seekingRandomGame());
        },
        [this, ranked] {
            if (ranked ? entityManager->foundRankedGameToJoin() : entityManager->foundRandomGameToJoin())
                removeToStartGame();
            else
                startNewGame(ranked);
        });
}

void OnlinePlay::startNewGame(bool ranked)
{
    constexpr int SMALL_MAPS = MapManager::END_SMALL_INDEX - MapManager::START_SMALL_INDEX + 1;
    const int mapID = MapManager::START_SMALL_INDEX + gameRandom().below(SMALL_MAPS);
    entityManager->addGame(ONLINE_SEATS, {}, mapID, ranked, /*random=*/!ranked);
    removeToStartGame();
}

void OnlinePlay::openWizard()
{
    hideUI();
    _window = add<OnlineGameSetup>(
        _main.mapManager(), [this] { showUI(); }, std::bind_front(&OnlinePlay::startNewCustomGame, this));
}

void OnlinePlay::startNewCustomGame(const std::string& friendID, const Map& map)
{
    entityManager->addGame(ONLINE_SEATS, {friendID}, map.id, /*ranked=*/false, /*random=*/false);
    removeToStartGame();
}

// Stored games

void OnlinePlay::setOpeningGame(bool opening)
{
    _openingGame = opening;
    _bottomHolder.setTouchable(!opening);
}

void OnlinePlay::enterGame(const std::string& gameID)
{
    setOpeningGame(true);
    _main.createGameLoader();
    _wait = after(ENTER_DELAY, [this, gameID] { loadGame(gameID); });
}

void OnlinePlay::loadGame(const std::string& gameID)
{
    _main.removeGameLoader();
    if (_list && _list->visible() && _list->sliding())
        stayOpen();
    else
        openGame(gameID);
}

void OnlinePlay::openGame(const std::string& gameID)
{
    entityManager->setCurrentGameIndex(gameID);
    if (entityManager->currentGame().id == gameID)
        removeToStartGame();
    else
        stayOpen();
}

void OnlinePlay::forfeitGame(const std::string& gameID)
{
    entityManager->surrenderGameByID(gameID);
    loadGame(gameID);
}

void OnlinePlay::removeGame(const std::string& gameID)
{
    entityManager->removeGame(gameID);
}

void OnlinePlay::returnToOnlineGamesList()
{
    // A removal that answers late must not take away what the player has turned to since.
    if (takesInput() && !busy() && !_window)
        _main.returnToOnlineGamesList();
}

void OnlinePlay::gameNotRemoved(const std::string& gameID)
{
    if (closing() || _connectionError)
        return;
    removalFailed.emit(gameID);
    auto& message = add<GameNotRemovedWindow>();
    if (!_window)
        _window = message;
}

bool OnlinePlay::gameNotListed(const std::string& /*gameID*/)
{
    // While the hub waits, it may be about to open a match, which would take the message away with the hub.
    if (!takesInput() || busy())
        return false;
    auto& message = add<GameNotListedWindow>();
    if (!_window)
        _window = message;
    return true;
}

// Invitations

void OnlinePlay::acceptInvite(const std::string& gameID)
{
    // Only the card waits: every answer reaches the hub, and the service's own time limits bound the wait.
    entityManager->pushInviteGameToActiveList(gameID);
}

bool OnlinePlay::hearsAcceptance() const
{
    // Once the player has opened another game or left, the answer changes nothing on the screen.
    return !closing() && !_connectionError && !_openingGame;
}

void OnlinePlay::launchGameInOnlinePlay(const std::string& gameID)
{
    // Even in the middle of a drag: the player asked for this game, and nothing else would end the wait.
    if (hearsAcceptance())
        openGame(gameID);
}

void OnlinePlay::inviteNoLongerExists()
{
    if (hearsAcceptance())
        _main.inviteNoLongerExists();
}

void OnlinePlay::inviteNotAccepted(const std::string& gameID)
{
    if (!hearsAcceptance())
        return;
    acceptFailed.emit(gameID);
    // Over whatever window is open: the player may be in the wizard by now.
    auto& message = add<InviteNotAcceptedWindow>();
    if (!_window)
        _window = message;
}

void OnlinePlay::rejectInvite(const std::string& gameID)
{
    entityManager->rejectInvite(gameID);
    _main.returnToOnlineGamesList();
}

}  // namespace zorvanek

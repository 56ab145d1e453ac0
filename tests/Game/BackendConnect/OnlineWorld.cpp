#include "Game/BackendConnect/OnlineWorld.h"

#include "BuildSettings.h"

#include <thread>

namespace zorvanek::test {

OnlineClient::OnlineClient(int serverPort, OnlineIdentity identity, std::vector<PlayerRecord> friends)
    : link(serverPort), backend(http, {link.url(), settings::GAME_ID, settings::GAME_KEY}),
      mailbox(backend.session(), saveStore, [this](const std::string& message) { _pushes.push_back(message); }),
      manager({backend, saveStore, push, identity, std::move(friends), [this] { ++customMoves; },
               [this] { return std::chrono::floor<Timestamp::duration>(std::chrono::system_clock::now()) + clockOffset; }})
{
    manager.setPushNotificationServerAddress();
    manager.setPlayerAPNSTokenID();
    backend.session().loginWithKey(identity.id, "the secret of " + identity.id, _login, [this](const std::string& error) {
        if (error.empty())
            manager.setCurrentPlayer();
    });
}

bool OnlineClient::frame()
{
    link.pump();
    http.pump();
    backend.update({});
    mailbox.update({});
    manager.update();
    return http.busy();
}

void OnlineClient::settle()
{
    while (frame())
        std::this_thread::yield();
}

void OnlineClient::waitAWhile()
{
    backend.update(std::chrono::minutes(1));
    mailbox.update(std::chrono::minutes(1));
    settle();
}

Texts OnlineClient::heard()
{
    settle();
    return std::exchange(_heard, {});
}

Texts OnlineClient::pushes()
{
    waitAWhile();
    return std::exchange(_pushes, {});
}

void OnlineClient::gather()
{
    manager.attachHub(*this, _screens);
    manager.gatherGamesFromPlayerID();
}

void OnlineClient::openMatch(const std::string& gameID)
{
    manager.setCurrentGameIndex(gameID);
    manager.attachMatch(*this, _screens);
}

void OnlineClient::closeScreens()
{
    _screens.cancelCallbacks();
}

void OnlineClient::play(int cellType, int location, bool gameOver)
{
    manager.takeTurnForCurrentGame(cellType, location, gameOver);
    settle();
}

OnlineClient& OnlineWorld::join(const std::string& name)
{
    OnlineClient& client = clients.emplace_back(server.port(), OnlineIdentity{name, name});
    client.settle();
    return client;
}

void OnlineWorld::settle()
{
    for (bool busy = true; busy;) {
        busy = false;
        for (OnlineClient& client : clients)
            busy |= client.frame();
    }
}

std::string OnlineWorld::startGame(OnlineClient& creator, OnlineClient& joiner, bool ranked)
{
    creator.closeScreens();
    joiner.closeScreens();
    creator->addGame(2, {}, 3, ranked, !ranked);
    creator.settle();
    std::string id = creator->currentGame().id;
    ranked ? joiner->findRankedGames() : joiner->findRandomGames();
    joiner.settle();
    EXPECT_EQ(joiner->currentGame().id, id);
    joiner.openMatch(id);
    creator.openMatch(id);
    creator->updateCurrentGameNotForTurns();
    creator.heard();
    return id;
}

std::vector<OnlinePlayerRankData> OnlineWorld::firstSeatWins(const std::string& first, const std::string& second)
{
    return {{.id = first, .nickname = first, .numCellsCreated = 30, .numCellsDestroyed = 4, .percentBoardOwned = 60, .win = true},
            {.id = second, .nickname = second, .numCellsCreated = 20, .numCellsDestroyed = 1, .percentBoardOwned = 40, .lose = true}};
}

}  // namespace zorvanek::test

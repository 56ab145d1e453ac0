/*
 * Steps the clients by hand, so that a test decides when each one makes progress. Everything rests
 * on `frame`: settling repeats it until no request is left, and the calls that play, join or
 * collect what was heard settle in turn. Gathering and opening a match do not settle, so a test
 * can still interfere before their requests are answered.
 */
#include "Game/BackendConnect/OnlineWorld.h"

#include <thread>

namespace zorvanek::test {
namespace {

/// The clients let no request time out, so that a slow machine makes no difference; a request that has had
/// no answer by then is an error all the same.
constexpr auto PATIENCE = std::chrono::minutes(1);

/// Runs `frame` until it says that nothing is left.
void runUntilIdle(const std::function<bool()>& frame)
{
    // The limit is in real time and is checked between frames, so a request that never ends fails
    // the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (frame()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("a request has had no answer for a minute");
        std::this_thread::yield();
    }
}

}  // namespace

// The connection is built from the link, the HTTP client and the save store, so these must stay
// declared before it. The clock hook reads `clockOffset` at each call, which lets a test shift a
// client's clock after it has signed in.
OnlineClient::OnlineClient(int serverPort, OnlineIdentity identity, std::vector<PlayerRecord> friends)
    : link(serverPort),
      connection(http, link.url(), saveStore,
                 {.onCustomGameMove = [this] { ++customMoves; },
                  .now = [this] { return OnlineHooks().now() + clockOffset; }},
                 [this](const std::string& message) { _pushes.push_back(message); })
{
    connection.backendLogin({identity, "the secret of " + identity.id, std::move(friends)});
}

bool OnlineClient::frame()
{
    link.pump();
    http.pump();
    // No time passes here, so settling alone does not bring on anything that waits for the clock.
    // The busy check comes last in order to count requests that this update starts.
    connection.update({});
    return http.busy();
}

void OnlineClient::settle()
{
    runUntilIdle([this] { return frame(); });
}

void OnlineClient::waitAWhile()
{
    // The minute is only told to the connection; nothing sleeps.
    connection.update(std::chrono::minutes(1));
    settle();
}

Texts OnlineClient::heard()
{
    settle();
    // Hands over the texts and leaves the list empty, so that each expectation sees only what is
    // new.
    return std::exchange(_heard, {});
}

Texts OnlineClient::pushes()
{
    waitAWhile();
    return std::exchange(_pushes, {});
}

void OnlineClient::gather()
{
    (*this)->attachHub(*this, _screens);
    (*this)->gatherGamesFromPlayerID();
}

void OnlineClient::openMatch(const std::string& gameID)
{
    (*this)->setCurrentGameIndex(gameID);
    (*this)->attachMatch(*this, _screens);
}

void OnlineClient::closeScreens()
{
    _screens.cancelCallbacks();
}

void OnlineClient::play(int cellType, int location, bool gameOver)
{
    (*this)->takeTurnForCurrentGame(cellType, location, gameOver);
    settle();
}

OnlineClient& OnlineWorld::join(const std::string& name)
{
    // The list keeps its elements in place, so references returned earlier stay valid as more
    // clients join.
    OnlineClient& client = clients.emplace_back(server.port(), OnlineIdentity{name, name});
    client.settle();
    return client;
}

void OnlineWorld::settle()
{
    runUntilIdle([this] {
        // Each client gets its frame in every round, even when an earlier one is already known to
        // be busy.
        bool busy = false;
        for (OnlineClient& client : clients)
            busy |= client.frame();
        return busy;
    });
}

std::string OnlineWorld::startGame(OnlineClient& creator, OnlineClient& joiner, bool ranked)
{
    // Matches left open from a previous game would otherwise go on listening.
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
    // The creator's copy dates from before the other player joined. This poll brings it up to
    // date, and `heard` then discards the news so that tests start with none.
    creator->updateCurrentGameNotForTurns();
    creator.heard();
    return id;
}

std::vector<OnlinePlayerRankData> OnlineWorld::firstSeatWins(const std::string& first,
                                                             const std::string& second)
{
    return {{.id = first,
             .nickname = first,
             .numCellsCreated = 30,
             .numCellsDestroyed = 4,
             .percentBoardOwned = 60,
             .win = true},
            {.id = second,
             .nickname = second,
             .numCellsCreated = 20,
             .numCellsDestroyed = 1,
             .percentBoardOwned = 40,
             .lose = true}};
}

}  // namespace zorvanek::test

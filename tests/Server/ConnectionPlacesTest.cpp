#include "Server/ServerTest.h"

#include <sys/resource.h>

#include <algorithm>
#include <deque>

namespace zorvanek::test {
namespace {

constexpr int PLACES = 4096;
constexpr int ADDRESSES = 64;
constexpr int PER_ADDRESS = 63;
/// An address with one connection more than any other, some of them busy.
constexpr int HEAVY = 100;
constexpr int HEAVY_IDLE = 32;
constexpr int HEAVY_BUSY = PLACES - ADDRESSES * PER_ADDRESS - HEAVY_IDLE;
constexpr int NEWCOMER = 200;
const std::string HEALTH = "GET /v1/health HTTP/1.1\r\nHost: h\r\n\r\n";

/// Lets this process hold all the server's places, and gives false where the system does not allow it.
bool mayOpenAllPlaces()
{
    constexpr rlim_t OWN_FILES = 256;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min(files.rlim_max, rlim_t{PLACES} + OWN_FILES));
    return setrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur >= PLACES + OWN_FILES;
}

/// Adds `count` connections from `from` that have had a request answered and wait for the next.
void holdIdle(std::deque<HttpConnection>& held, int port, const std::string& from, int count)
{
    for (int opened = 0; opened < count; ++opened)
        held.emplace_back(port, from).send(HEALTH);
    for (auto connection = held.end() - count; connection != held.end(); ++connection)
        ASSERT_EQ(connection->receive().status, 200);
}

int closedCount(const std::deque<HttpConnection>& connections)
{
    return static_cast<int>(
        std::count_if(connections.begin(), connections.end(), [](const auto& one) { return one.hasNews(); }));
}

TEST(ConnectionPlaces, AnIdleConnectionOfTheAddressWithTheMostGivesWayToANewcomer)
{
    if (!mayOpenAllPlaces())
        GTEST_SKIP() << "this system does not let one process open " << PLACES << " connections";
    // So patient that only the server's want of places closes a connection.
    const ServerProcess server({"--client-timeout", "3600"});
    std::vector<std::deque<HttpConnection>> others(ADDRESSES);
    for (int address = 0; address < ADDRESSES; ++address)
        ASSERT_NO_FATAL_FAILURE(
            holdIdle(others[address], server.port(), clientAddress(1 + address), PER_ADDRESS));
    std::deque<HttpConnection> heavyIdle;
    ASSERT_NO_FATAL_FAILURE(holdIdle(heavyIdle, server.port(), clientAddress(HEAVY), HEAVY_IDLE));
    // Sign-ins whose heads the server has taken, as its go-ahead shows, and whose bodies are on their way.
    std::deque<HttpConnection> heavyBusy;
    for (int opened = 0; opened < HEAVY_BUSY; ++opened) {
        HttpConnection& busy = heavyBusy.emplace_back(server.port(), clientAddress(HEAVY));
        busy.send(
            "POST /v1/sessions HTTP/1.1\r\nHost: h\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n");
        ASSERT_EQ(busy.receive().status, 100);
        busy.send("{");
    }

    HttpConnection newcomer(server.port(), clientAddress(NEWCOMER));
    newcomer.send(HEALTH);
    EXPECT_EQ(newcomer.receive().status, 200);

    for (HttpConnection& busy : heavyBusy) {
        busy.send("}");
        EXPECT_EQ(busy.receive().status, 400);
    }
    EXPECT_EQ(closedCount(heavyIdle), 1);
    for (const auto& held : others)
        EXPECT_EQ(closedCount(held), 0);
    // The others are served on the connections that they hold.
    others.push_back(std::move(heavyIdle));
    std::vector<HttpConnection*> open;
    for (auto& held : others)
        for (HttpConnection& idle : held)
            if (!idle.hasNews() && idle.send(HEALTH))
                open.push_back(&idle);
    for (HttpConnection* idle : open)
        EXPECT_EQ(idle->receive().status, 200);
}

}  // namespace
}  // namespace zorvanek::test

#include "Server/ServerTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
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

/// Lets this process hold `connections`, and gives false where the system does not allow it.
bool mayOpen(rlim_t connections)
{
    constexpr rlim_t OWN_FILES = 256;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min(files.rlim_max, connections + OWN_FILES));
    return setrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur >= connections + OWN_FILES;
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

/// Opens a connection without waiting for the server to take it, as a flood does.
int rush(int port, const std::string& from)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in source{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    return socket;
}

/// Waits until each socket has something to read or has closed, and gives false if that takes too long.
bool eachHasNews(const std::deque<Descriptor>& sockets)
{
    constexpr auto PATIENCE = std::chrono::seconds(30);
    std::vector<pollfd> waiting;
    for (const Descriptor& socket : sockets)
        waiting.push_back({.fd = socket.number(), .events = POLLIN, .revents = 0});
    for (const auto end = std::chrono::steady_clock::now() + PATIENCE; !waiting.empty();) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(waiting.data(), waiting.size(), static_cast<int>(left.count())) <= 0)
            return false;
        std::erase_if(waiting, [](const pollfd& one) { return one.revents != 0; });
    }
    return true;
}

TEST(ConnectionPlaces, AnIdleConnectionOfTheAddressWithTheMostGivesWayToANewcomer)
{
    if (!mayOpen(PLACES))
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

TEST(ConnectionPlaces, AFloodPastAllThePlacesLeavesTheServerServingAndStoppable)
{
    // A host's limit of 400 files leaves the server 240 places and 64 spare ones.
    constexpr rlim_t HOST_FILES = 400;
    constexpr int SLOW_BODIES = 64;
    constexpr int RUSHED = 500;
    if (!mayOpen(SLOW_BODIES + RUSHED))
        GTEST_SKIP() << "this system does not let one process open " << SLOW_BODIES + RUSHED
                     << " connections";
    ServerProcess server({}, {}, HOST_FILES);
    std::deque<HttpConnection> slow;
    for (int opened = 0; opened < SLOW_BODIES; ++opened)
        slow.emplace_back(server.port(), clientAddress(1))
            .send("POST /v1/sessions HTTP/1.1\r\nHost: h\r\nContent-Length: 4000\r\n\r\n{");
    std::deque<Descriptor> rushed;
    for (int client = 0; client < RUSHED; ++client)
        rushed.emplace_back(rush(server.port(), clientAddress(2 + client)));
    for (const Descriptor& socket : rushed)
        ::send(socket.number(), HEALTH.data(), HEALTH.size(), MSG_NOSIGNAL);
    // Each is answered, or closed to make room for the others.
    EXPECT_TRUE(eachHasNews(rushed));
    slow.clear();
    rushed.clear();

    HttpConnection later(server.port(), clientAddress(NEWCOMER));
    later.send(HEALTH);
    EXPECT_EQ(later.receive().status, 200);
    server.stop();
}

}  // namespace
}  // namespace zorvanek::test

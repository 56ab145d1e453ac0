#include "Server/ServerTest.h"
#include "Server/Support/Limits.h"
#include "Support/OpenFiles.h"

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

constexpr int SLOTS = server::limits::CONNECTION_SLOTS;
constexpr int ADDRESSES = 64;
constexpr int PER_ADDRESS = 63;
/// An address with one connection more than any other, some of them busy.
constexpr int HEAVY = 100;
constexpr int HEAVY_IDLE = 32;
constexpr int HEAVY_BUSY = SLOTS - ADDRESSES * PER_ADDRESS - HEAVY_IDLE;
constexpr int NEWCOMER = 200;
const std::string HEALTH = "GET /v1/health HTTP/1.1\r\nHost: h\r\n\r\n";

/// Adds `count` connections from `from` that have had a request answered and wait for the next.
void holdIdle(std::deque<HttpConnection>& held, int port, const std::string& from, int count)
{
    for (int opened = 0; opened < count; ++opened)
        held.emplace_back(port, from).send(HEALTH);
    for (auto connection = held.end() - count; connection != held.end(); ++connection)
        ASSERT_EQ(connection->receive().status, 200);
}

/// Adds a connection from `from` with a sign-in whose head the server has taken, as its go-ahead shows, and
/// whose body is on its way.
void holdSlowBody(std::deque<HttpConnection>& held, int port, const std::string& from)
{
    HttpConnection& coming = held.emplace_back(port, from);
    coming.send("POST /v1/sessions HTTP/1.1\r\nHost: h\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n");
    ASSERT_EQ(coming.receive().status, 100);
    coming.send("{");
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

TEST(ConnectionSlots, AnIdleConnectionOfTheAddressWithTheMostGivesWayToANewcomer)
{
    if (!mayOpen(SLOTS))
        GTEST_SKIP() << "this system does not let one process open " << SLOTS << " connections";
    // So patient that only the server's want of slots closes a connection.
    const ServerProcess server({"--client-timeout", "3600"});
    std::vector<std::deque<HttpConnection>> others(ADDRESSES);
    for (int address = 0; address < ADDRESSES; ++address)
        ASSERT_NO_FATAL_FAILURE(
            holdIdle(others[address], server.port(), clientAddress(1 + address), PER_ADDRESS));
    std::deque<HttpConnection> heavyIdle;
    ASSERT_NO_FATAL_FAILURE(holdIdle(heavyIdle, server.port(), clientAddress(HEAVY), HEAVY_IDLE));
    std::deque<HttpConnection> heavyBusy;
    for (int opened = 0; opened < HEAVY_BUSY; ++opened)
        ASSERT_NO_FATAL_FAILURE(holdSlowBody(heavyBusy, server.port(), clientAddress(HEAVY)));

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

TEST(ConnectionSlots, AFloodPastAllTheSlotsLeavesTheServerServingAndStoppable)
{
    // A host's limit of 400 files leaves the server 240 connection slots and 64 spare ones.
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

/// A host's limit of 256 files leaves the server 96 slots, the fewest that it keeps, and 64 spare ones.
constexpr rlim_t FEWEST_FILES = 256;
constexpr int FEWEST_SLOTS = 96;

TEST(ConnectionSlots, OnATieTheOldestIdleConnectionGivesWayAndNeverTheNewcomer)
{
    constexpr int NEWCOMERS = 3;
    const ServerProcess server({"--client-timeout", "3600"}, {}, FEWEST_FILES);
    // One each, as from as many players' machines.
    std::deque<HttpConnection> held;
    for (int client = 0; client < FEWEST_SLOTS; ++client)
        ASSERT_NO_FATAL_FAILURE(holdIdle(held, server.port(), clientAddress(1 + client), 1));

    for (int newcomer = 0; newcomer < NEWCOMERS; ++newcomer) {
        HttpConnection& arrived = held.emplace_back(server.port(), clientAddress(NEWCOMER + newcomer));
        arrived.send(HEALTH);
        EXPECT_EQ(arrived.receive().status, 200);
    }
    for (int connection = 0; connection < static_cast<int>(held.size()); ++connection)
        EXPECT_EQ(held[connection].hasNews(), connection < NEWCOMERS) << "connection " << connection;
}

TEST(ConnectionSlots, WhereNoneIsIdleTheOldestSlowBodyOfTheClientsThatHoldTheMostGets408)
{
    constexpr int HEAVY = 7;
    constexpr int BODIES = 12;
    // Idle, but from clients that hold fewer, which never lose a connection to those that hold more.
    constexpr int LIGHT = BODIES - 1;
    static_assert(HEAVY * BODIES + LIGHT + 1 == FEWEST_SLOTS);
    const ServerProcess server({}, {}, FEWEST_FILES);
    std::deque<HttpConnection> idle;
    ASSERT_NO_FATAL_FAILURE(holdIdle(idle, server.port(), clientAddress(HEAVY + 1), LIGHT));
    ASSERT_NO_FATAL_FAILURE(holdIdle(idle, server.port(), clientAddress(HEAVY + 2), 1));
    // Oldest first.
    std::deque<HttpConnection> slow;
    for (int body = 0; body < BODIES; ++body)
        for (int client = 0; client < HEAVY; ++client)
            ASSERT_NO_FATAL_FAILURE(holdSlowBody(slow, server.port(), clientAddress(1 + client)));

    HttpConnection newcomer(server.port(), clientAddress(NEWCOMER));
    newcomer.send(HEALTH);
    EXPECT_EQ(newcomer.receive().status, 200);

    const HttpAnswer evicted = slow.front().receive();
    EXPECT_EQ(evicted.status, 408);
    EXPECT_THAT(evicted.body, testing::HasSubstr(R"("error":)"));
    EXPECT_EQ(slow.front().receive().status, 0) << "closed after its answer";
    slow.pop_front();
    for (HttpConnection& coming : slow) {
        coming.send("}");
        EXPECT_EQ(coming.receive().status, 400);
    }
    for (HttpConnection& waiting : idle) {
        ASSERT_FALSE(waiting.hasNews());
        waiting.send(HEALTH);
        EXPECT_EQ(waiting.receive().status, 200);
    }
}

TEST(ConnectionSlots, ThePerClientLimitCountsAnIPv6Slash64AsOneClientOnceAProxyHasNamedIt)
{
    constexpr int LIMIT = 4;
    const std::string proxy = "127.0.0.9";
    const ServerProcess server({"--trusted-proxies", proxy},
                               {fmt::format("ZORVANEK_CONNECTIONS_PER_ADDRESS={}", LIMIT)});
    const auto forwarded = [](std::string_view client) {
        return fmt::format("GET /v1/health HTTP/1.1\r\nHost: h\r\nX-Forwarded-For: {}\r\n\r\n", client);
    };
    // The proxy holds more connections than the limit, which holds no connection before its head names
    // the client.
    std::deque<HttpConnection> proxied;
    for (int opened = 0; opened < LIMIT + 2; ++opened)
        proxied.emplace_back(server.port(), proxy);
    for (int connection = 0; connection < LIMIT; ++connection) {
        proxied[connection].send(forwarded(fmt::format("2001:db8::{}", connection + 1)));
        EXPECT_EQ(proxied[connection].receive().status, 200);
    }
    proxied[LIMIT].send(forwarded("2001:db8::ff:1"));
    const HttpAnswer refused = proxied[LIMIT].receive();
    EXPECT_EQ(refused.status, 503);
    EXPECT_THAT(refused.body, testing::HasSubstr(R"("error":)"));
    EXPECT_EQ(proxied[LIMIT].receive().status, 0) << "closed after its answer";
    proxied[LIMIT + 1].send(forwarded("2001:db8:0:1::1"));
    EXPECT_EQ(proxied[LIMIT + 1].receive().status, 200) << "another /64 is another client";

    // A client that connects itself is held to the limit at once.
    std::deque<HttpConnection> direct;
    ASSERT_NO_FATAL_FAILURE(holdIdle(direct, server.port(), clientAddress(1), LIMIT));
    HttpConnection past(server.port(), clientAddress(1));
    past.send(HEALTH);
    EXPECT_EQ(past.receive().status, 0);
    HttpConnection other(server.port(), clientAddress(2));
    other.send(HEALTH);
    EXPECT_EQ(other.receive().status, 200);
}

}  // namespace
}  // namespace zorvanek::test

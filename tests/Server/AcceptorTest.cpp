/*
 * Checks that an `Acceptor` leaves connections waiting while its owner reports no room, and hands
 * them over with their data intact once there is some. The test flips an atomic flag that the
 * acceptor asks for room, and `Taken` collects the sockets under a lock for the test to wait on.
 */
#include "Server/Http/Acceptor.h"
#include "Server/Http/Listener.h"
#include "Support/HttpConnection.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <poll.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;

// Waits end as soon as their condition holds, so only a failing run lasts this long.
constexpr auto PATIENCE = 30s;
/// Long enough that a connection handed over too soon would be seen on an idle machine.
constexpr auto WHILE_FULL = 200ms;

/// What an acceptor handed over, as the server's HTTP threads would take it.
struct Taken {
    void add(int socket, const sockaddr& peer)
    {
        const std::lock_guard lock(mutex);
        // From here the descriptor owns the socket.
        sockets.emplace_back(std::make_unique<Descriptor>(socket));
        families.push_back(peer.sa_family);
        changed.notify_all();
    }

    bool waitFor(std::size_t count, std::chrono::milliseconds patience)
    {
        std::unique_lock lock(mutex);
        // The predicate covers sockets that arrived before the wait began as well as spurious
        // wake-ups. The result is false when time runs out first.
        return changed.wait_for(lock, patience, [&] { return sockets.size() >= count; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::unique_ptr<Descriptor>> sockets;
    std::vector<int> families;
};

int portOf(const server::Listener& listener)
{
    return std::stoi(listener.url().substr(listener.url().rfind(':') + 1));
}

std::string firstBytes(int socket)
{
    pollfd readable{.fd = socket, .events = POLLIN, .revents = 0};
    poll(&readable, 1, static_cast<int>(std::chrono::milliseconds(PATIENCE).count()));
    std::string bytes(16, '\0');
    // An error gives -1, which becomes an empty string here.
    bytes.resize(std::max<ssize_t>(0, recv(socket, bytes.data(), bytes.size(), 0)));
    return bytes;
}

TEST(Acceptor, NewConnectionsWaitWhileThereIsNoRoomAndAreThenHandedOnWhole)
{
    // Port 0 lets the system choose a free port, which `portOf` then reads from the end of the
    // URL.
    server::Listener listener("127.0.0.1:0");
    const int port = portOf(listener);
    std::atomic<bool> room = false;
    Taken taken;
    {
        // `room` and `taken` are declared outside this block, since the callbacks use them until
        // the acceptor is destroyed.
        const server::Acceptor acceptor(
            listener.release(), [&] { return room.load(); },
            [&](int socket, const sockaddr& peer, socklen_t) { taken.add(socket, peer); });

        HttpConnection first(port);
        HttpConnection second(port);
        ASSERT_TRUE(first.send("first"));
        ASSERT_TRUE(second.send("second"));
        // Connecting and sending already succeed, because the kernel completes connections to a
        // listening socket before anyone accepts them.
        EXPECT_FALSE(taken.waitFor(1, WHILE_FULL));

        room = true;
        ASSERT_TRUE(taken.waitFor(2, PATIENCE));
        std::vector<std::string> sent;
        for (const auto& socket : taken.sockets)
            sent.push_back(firstBytes(socket->number()));
        EXPECT_THAT(sent, testing::UnorderedElementsAre("first", "second"));
        EXPECT_THAT(taken.families, testing::Each(AF_INET));
    }
    // Gone with the acceptor, the socket listens no more.
    EXPECT_TRUE(HttpConnection(port).hasNews());
}

}  // namespace
}  // namespace zorvanek::test

#include "Server/Http/ConnectionCount.h"

#include <gmock/gmock.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace zorvanek::test {
namespace {

using server::ConnectionCount;

int openSocket()
{
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

TEST(ConnectionCount, AConnectionIsCountedUntilItIsClosedAndDroppedUnreportedWhenItsSocketIs)
{
    std::vector<int> dropped;
    ConnectionCount count([&dropped](int socket) { dropped.push_back(socket); });
    const int reported = openSocket();
    const int unreported = openSocket();
    count.handOver(reported);
    count.handOver(unreported);
    count.started(reported);
    EXPECT_FALSE(count.below(2));
    EXPECT_TRUE(count.below(3));

    // Dropped by the library before it reported it, and its number taken by another socket.
    close(unreported);
    const int other = openSocket();
    ASSERT_EQ(other, unreported);
    EXPECT_TRUE(count.below(2));
    EXPECT_THAT(dropped, testing::ElementsAre(unreported));
    close(other);

    count.closed();
    close(reported);
    EXPECT_TRUE(count.below(1));
}

/// The sockets that the acceptor has handed over, for the library's threads.
class Handed {
public:
    void push(int socket)
    {
        const std::lock_guard lock(_mutex);
        _sockets.push_back(socket);
        _changed.notify_one();
    }

    /// -1 once the acceptor is done and nothing is left.
    int pop()
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return !_sockets.empty() || _done; });
        if (_sockets.empty())
            return -1;
        const int socket = _sockets.front();
        _sockets.pop_front();
        return socket;
    }

    void finish()
    {
        const std::lock_guard lock(_mutex);
        _done = true;
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<int> _sockets;
    bool _done = false;
};

TEST(ConnectionCount, EachConnectionLeavesTheCountOnceAtWhicheverStepItIsDropped)
{
    // One acceptor hands connections over, as the server's does, while the library's threads take them
    // up or drop them: refused at once, dropped before they are reported, or closed after.
    constexpr int CONNECTIONS = 20'000;
    constexpr int THREADS = 4;
    constexpr unsigned LIMIT = 64;
    std::atomic<int> dropped = 0;
    std::atomic<int> unreported = 0;
    ConnectionCount count([&dropped](int) { ++dropped; });
    Handed handed;
    std::vector<std::jthread> library;
    for (int thread = 0; thread < THREADS; ++thread)
        library.emplace_back([&] {
            for (int turn = 0;; ++turn) {
                const int socket = handed.pop();
                if (socket < 0)
                    return;
                if (turn % 2 == 0) {
                    count.started(socket);
                    count.closed();
                } else {
                    ++unreported;
                }
                close(socket);
            }
        });
    for (int connection = 0; connection < CONNECTIONS; ++connection) {
        while (!count.below(LIMIT))
            std::this_thread::yield();
        const int socket = openSocket();
        count.handOver(socket);
        if (connection % 3 == 0) {
            close(socket);
            count.refused(socket);
        } else {
            handed.push(socket);
        }
    }
    handed.finish();
    library.clear();
    EXPECT_TRUE(count.below(1));
    EXPECT_EQ(dropped, unreported);
}

}  // namespace
}  // namespace zorvanek::test

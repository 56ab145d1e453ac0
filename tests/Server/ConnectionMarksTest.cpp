#include "Server/Http/ConnectionSlots.h"

#include <gmock/gmock.h>

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <thread>

namespace zorvanek::test {
namespace {

using server::ConnectionSlots;

/// What a client saw of its connection once the server had hung up: the bytes that it was sent.
std::string seenBy(int client)
{
    std::string seen;
    std::array<char, 512> buffer{};
    for (ssize_t got = 0; (got = recv(client, buffer.data(), buffer.size(), 0)) > 0;)
        seen.append(buffer.data(), static_cast<std::size_t>(got));
    return seen;
}

TEST(ConnectionMarks, AnEvictionSeesTheMarkThatTheConnectionLastTook)
{
    // One connection goes through request after request on its thread while a newcomer takes its only
    // slot. It has the answer 408 exactly where its last mark was that a body was coming.
    constexpr int ROUNDS = 300;
    int receiving = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        ConnectionSlots slots(1, 4);
        std::array<int, 2> held{};
        std::array<int, 2> newcomer{};
        socketpair(AF_UNIX, SOCK_STREAM, 0, held.data());
        socketpair(AF_UNIX, SOCK_STREAM, 0, newcomer.data());
        ASSERT_TRUE(slots.enter(held[0], "127.0.0.2"));
        enum class Mark { Idle, Receiving, Answering } last = Mark::Idle;
        std::atomic<bool> started = false;
        std::thread requests([&] {
            for (started = true;;) {
                if (!slots.busy(held[0], "127.0.0.2", true))
                    return;
                last = Mark::Receiving;
                if (!slots.answering(held[0]))
                    return;
                last = Mark::Answering;
                slots.idle(held[0]);
                last = Mark::Idle;
            }
        });
        while (!started)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(round % 50));
        ASSERT_TRUE(slots.enter(newcomer[0], "127.0.0.3"));
        requests.join();

        const bool told = seenBy(held[1]).starts_with("HTTP/1.1 408 ");
        EXPECT_EQ(told, last == Mark::Receiving) << "round " << round;
        receiving += last == Mark::Receiving ? 1 : 0;
        for (const int end : {held[0], held[1], newcomer[0], newcomer[1]})
            close(end);
    }
    EXPECT_GT(receiving, 0) << "no eviction came while a body was coming";
}

}  // namespace
}  // namespace zorvanek::test

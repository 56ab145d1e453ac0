#include "Server/Http/BodyBudget.h"

#include <gmock/gmock.h>

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <thread>

namespace zorvanek::test {
namespace {

using server::BodyBudget;

constexpr std::size_t MIB = 1024 * 1024;
constexpr std::size_t TOTAL = 32 * MIB;

/// A connection of the budget's share on one end, and its client's end, which sees when the share is
/// taken back.
struct Connection {
    Connection()
    {
        std::array<int, 2> ends{};
        socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data());
        server = ends[0];
        client = ends[1];
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection()
    {
        close(server);
        close(client);
    }

    bool shutDown() const
    {
        char byte = 0;
        return recv(client, &byte, 1, MSG_DONTWAIT) == 0;
    }

    int server = -1;
    int client = -1;
};

TEST(BodyBudget, GrowingAHoldChecksOnlyTheGrowthAndKeepsTheHoldWhereItDoesNotFit)
{
    BodyBudget budget;
    const Connection first;
    const Connection second;
    // Both from one address, so that neither gives way to the other.
    BodyBudget::Share growing(budget, "127.0.0.2", first.server);
    BodyBudget::Share taking(budget, "127.0.0.2", second.server);
    constexpr std::size_t HELD = TOTAL / 2;
    ASSERT_TRUE(growing.hold(HELD));

    // The other share asks for a byte more than is left, which only the growing hold's own room could give.
    constexpr int ROUNDS = 100'000;
    std::atomic<int> asked = 0;
    std::atomic<int> taken = 0;
    std::thread other([&] {
        for (; asked < ROUNDS; ++asked)
            if (taking.hold(TOTAL - HELD + 1)) {
                ++taken;
                taking.hold(0);
            }
    });
    // Both go on until the other has had as many turns.
    int refused = 0;
    constexpr std::size_t STEP = 1024;
    for (int round = 0; round < ROUNDS || asked < ROUNDS; ++round)
        refused += growing.hold(HELD + (round % 2 + 1) * STEP) ? 0 : 1;
    other.join();

    EXPECT_EQ(refused, 0);
    EXPECT_EQ(taken, 0);
    // A growth that does not fit leaves the hold as it was.
    ASSERT_TRUE(growing.hold(HELD));
    EXPECT_FALSE(growing.hold(TOTAL + 1));
    EXPECT_FALSE(taking.hold(TOTAL - HELD + 1));
    EXPECT_TRUE(taking.hold(TOTAL - HELD));
    EXPECT_FALSE(first.shutDown());
    EXPECT_FALSE(second.shutDown());
}

TEST(BodyBudget, ThePartyThatHoldsTheMostGivesWayToOneThatHoldsLess)
{
    BodyBudget budget;
    std::array<Connection, 4> connections;
    // One player on two addresses holds it all.
    BodyBudget::Share small(budget, "127.0.0.2", connections[0].server);
    BodyBudget::Share large(budget, "127.0.0.3", connections[1].server);
    small.claim("mallory");
    large.claim("mallory");
    ASSERT_TRUE(small.hold(TOTAL / 4));
    ASSERT_TRUE(large.hold(TOTAL / 4 * 3));
    // From yet another address the player asks in vain: it holds the most.
    BodyBudget::Share again(budget, "127.0.0.4", connections[2].server);
    again.claim("mallory");
    EXPECT_FALSE(again.hold(MIB));
    EXPECT_FALSE(connections[1].shutDown());

    // A party that holds nothing takes the room of the largest hold, whose connection is shut down.
    BodyBudget::Share other(budget, "127.0.0.5", connections[3].server);
    EXPECT_TRUE(other.hold(MIB));
    EXPECT_TRUE(connections[1].shutDown());
    EXPECT_FALSE(connections[0].shutDown());
    EXPECT_FALSE(large.hold(MIB)) << "a share that was taken back stays so";
    // The room that it held is free at once.
    EXPECT_TRUE(again.hold(TOTAL / 2));
}

TEST(BodyBudget, PartiesThatHoldAsMuchAsTheOneAskingKeepIt)
{
    BodyBudget budget;
    std::array<Connection, 2> connections;
    BodyBudget::Share first(budget, "127.0.0.2", connections[0].server);
    BodyBudget::Share second(budget, "::1", connections[1].server);
    ASSERT_TRUE(first.hold(TOTAL / 2));
    ASSERT_TRUE(second.hold(TOTAL / 2));

    EXPECT_FALSE(first.hold(TOTAL / 2 + 1));
    EXPECT_FALSE(second.hold(TOTAL / 2 + 1));
    EXPECT_FALSE(connections[0].shutDown());
    EXPECT_FALSE(connections[1].shutDown());
    // A small body is not counted, and always fits.
    const Connection third;
    BodyBudget::Share small(budget, "127.0.0.3", third.server);
    EXPECT_TRUE(small.hold(16 * 1024));
    EXPECT_FALSE(connections[0].shutDown());
}

TEST(BodyBudget, AWholeUploadIsNotTakenBackWhileItIsActedOn)
{
    BodyBudget budget;
    std::array<Connection, 3> connections;
    BodyBudget::Share whole(budget, "127.0.0.2", connections[0].server);
    BodyBudget::Share coming(budget, "127.0.0.2", connections[1].server);
    BodyBudget::Share asking(budget, "127.0.0.3", connections[2].server);
    ASSERT_TRUE(whole.hold(TOTAL / 2));
    ASSERT_TRUE(coming.hold(TOTAL / 4));
    ASSERT_TRUE(whole.seal());

    // The address that holds the most gives way with the upload that is still coming, though it is smaller.
    EXPECT_TRUE(asking.hold(TOTAL / 2));
    EXPECT_TRUE(connections[1].shutDown());
    EXPECT_FALSE(coming.seal()) << "an upload that was taken back is not acted on";
    // Where only the whole one is left to give way, nobody does.
    EXPECT_FALSE(asking.hold(TOTAL / 2 + 1));
    EXPECT_FALSE(connections[0].shutDown());
    EXPECT_TRUE(whole.hold(0)) << "a whole upload keeps its share until it has been acted on";

    // Its answer gives way as any other hold.
    asking.hold(0);
    ASSERT_TRUE(whole.hold(TOTAL / 2));
    EXPECT_TRUE(asking.hold(TOTAL / 4 * 3));
    EXPECT_TRUE(connections[0].shutDown());
}

TEST(BodyBudget, AnUploadIsTakenBackBeforeItIsWholeOrNotAtAll)
{
    // Uploads that fill the budget are acted on, one after another, while another address keeps asking for
    // room: each upload and each asking is an exchange of its own.
    constexpr int UPLOADS = 20'000;
    BodyBudget budget;
    std::array<Connection, 2> connections;
    std::atomic<bool> done = false;
    std::thread other([&] {
        while (!done)
            BodyBudget::Share(budget, "127.0.0.3", connections[1].server).hold(TOTAL / 4);
    });
    int takenWhileActedOn = 0;
    int takenBefore = 0;
    for (int uploads = 0; uploads < UPLOADS; ++uploads) {
        BodyBudget::Share upload(budget, "127.0.0.2", connections[0].server);
        if (!upload.hold(TOTAL))
            continue;
        if (!upload.seal()) {
            ++takenBefore;
            continue;
        }
        // Acted on here; it ends in its answer, which holds nothing.
        takenWhileActedOn += upload.hold(0) ? 0 : 1;
    }
    done = true;
    other.join();
    EXPECT_EQ(takenWhileActedOn, 0);
    EXPECT_GT(takenBefore, 0) << "the race never came about";
}

}  // namespace
}  // namespace zorvanek::test

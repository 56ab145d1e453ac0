#include "Server/Saving.h"
#include "Support/ServerProcess.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;

constexpr int WRITERS = 4;
/// What the log may hold at most, as the hosting guide gives it.
constexpr std::uintmax_t LOG_BOUND = 64 * 1024 * 1024;

/// A server on a disk that fails the syncs of some files once a test says so.
class BrokenDisk : public testing::Test {
protected:
    /// From now on, every sync of a file whose name ends in `ending` fails.
    void breakSyncsOf(std::string_view ending) const { std::ofstream(fault) << ending; }
    void mend() const { std::filesystem::remove(fault); }

    std::uintmax_t logBytes() const
    {
        return std::filesystem::file_size(server.database().string() + "-wal");
    }

    /// Waits for the writers. Where the log outgrows its bound meanwhile, it cuts them off by killing the
    /// server, and fails.
    void awaitWithinTheBound(std::vector<std::future<int>>& writers)
    {
        for (auto& writer : writers)
            while (writer.wait_for(1ms) == std::future_status::timeout)
                if (const std::uintmax_t bytes = logBytes(); bytes > LOG_BOUND) {
                    server.kill();
                    FAIL() << "the log holds " << bytes << " bytes";
                }
    }

    /// Saves are taken again: one gets through before a bound that a sound server never meets.
    void awaitSaves(ApiClient& client)
    {
        for (int attempts = 0; client.put(PLAYERS + "/g1", numbered(0)).status != 200; ++attempts) {
            ASSERT_LT(attempts, 600) << "saves are still refused";
            std::this_thread::sleep_for(100ms);
        }
    }

    const TempDir folder;
    const std::filesystem::path fault = folder.path() / "broken";
    ServerProcess server{{},
                         {"LD_PRELOAD=" + std::filesystem::read_symlink("/proc/self/exe")
                                              .replace_filename("zorvanek-broken-sync.so")
                                              .string(),
                          "ASAN_OPTIONS=verify_asan_link_order=0", "ZORVANEK_BREAK_SYNC=" + fault.string()}};
    ApiClient reader{server.port(), "reader"};  // signed in while the disk is sound
};

std::ptrdiff_t linesOnSyncs(const std::vector<std::string>& lines)
{
    return std::ranges::count_if(
        lines, [](const std::string& line) { return line.find("sync") != std::string::npos; });
}

/// The ids of one round of saves.
SavedId roundOf(int round)
{
    return [round](int writer, int number) { return fmt::format("{}-{}-{}", round, writer, number); };
}

TEST_F(BrokenDisk, AFailedSyncOfTheLogEndsTheServerAndEverySaveThatItAcknowledgedIsKept)
{
    constexpr int SAVES_BEFORE_THE_FAULT = 100;
    const SavedId id = roundOf(0);
    std::atomic<int> saves = 0;
    std::vector<std::future<int>> acknowledged = saveUntilRefused(server.port(), WRITERS, id, saves);
    while (saves < SAVES_BEFORE_THE_FAULT)
        std::this_thread::sleep_for(1ms);
    breakSyncsOf("-wal");

    const int status = server.awaitEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
    const auto lines = linesOf(server.log());
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), testing::HasSubstr("cannot sync the database's log")) << server.log();
    EXPECT_EQ(linesOnSyncs(lines), 1) << server.log();

    mend();
    server.start();
    expectKept(reader, acknowledged, id);
}

TEST_F(BrokenDisk, AFailedSyncOfTheFileKeepsTheLogInItsBoundAndEverySaveThatItAcknowledged)
{
    // The fault clears while the server runs, then the server restarts while it lasts.
    std::vector<std::future<int>> acknowledged[2];
    for (int round = 0; round < 2; ++round) {
        breakSyncsOf(".db");
        std::atomic<int> saves = 0;
        acknowledged[round] = saveUntilRefused(server.port(), WRITERS, roundOf(round), saves);
        ASSERT_NO_FATAL_FAILURE(awaitWithinTheBound(acknowledged[round]));

        const HttpAnswer refused = reader.put(PLAYERS + "/g1", numbered(0));
        EXPECT_EQ(refused.status, 503);
        EXPECT_THAT(refused.body, testing::HasSubstr("database file"));
        EXPECT_EQ(ApiClient(server.port()).signIn("newcomer", "secret").status, 503);  // a sign-in is written
        const auto lines = linesOf(server.log());
        EXPECT_EQ(linesOnSyncs(lines), round + 1) << server.log();
        EXPECT_THAT(lines,
                    testing::Contains(testing::AllOf(testing::HasSubstr("cannot sync the database file"),
                                                     testing::HasSubstr("kept in the synced log"))))
            << server.log();

        if (round == 0) {
            mend();
            ASSERT_NO_FATAL_FAILURE(awaitSaves(reader));
            EXPECT_LE(logBytes(), LOG_BOUND);
        } else {
            server.stop();
            server.start();
        }
        expectKept(reader, acknowledged[round], roundOf(round));
    }
    mend();
    ASSERT_NO_FATAL_FAILURE(awaitSaves(reader));
}

}  // namespace
}  // namespace zorvanek::test

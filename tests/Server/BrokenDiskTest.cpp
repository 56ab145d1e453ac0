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

/// A server on a disk that fails the syncs of some files once a test says so.
class BrokenDisk : public testing::Test {
protected:
    /// From now on, every sync of a file whose name ends in `ending` fails.
    void breakSyncsOf(std::string_view ending) const { std::ofstream(fault) << ending; }
    void mend() const { std::filesystem::remove(fault); }

    const TempDir folder;
    const std::filesystem::path fault = folder.path() / "broken";
    ServerProcess server{{},
                         {"LD_PRELOAD=" + std::filesystem::read_symlink("/proc/self/exe")
                                              .replace_filename("zorvanek-broken-sync.so")
                                              .string(),
                          "ASAN_OPTIONS=verify_asan_link_order=0", "ZORVANEK_BREAK_SYNC=" + fault.string()}};
    ApiClient reader{server.port(), "reader"};  // signed in while the disk is sound
};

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
    EXPECT_EQ(std::ranges::count_if(
                  lines, [](const std::string& line) { return line.find("sync") != std::string::npos; }),
              1)
        << server.log();

    mend();
    server.start();
    expectKept(reader, acknowledged, id);
}

}  // namespace
}  // namespace zorvanek::test

#include "Server/Saving.h"
#include "Server/Support/Limits.h"
#include "Support/ServerProcess.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
namespace limits = server::limits;

/// A file system of its own for the server's database, a little larger than the reserve.
class DiskReserve : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string options = fmt::format("size={}", limits::DISK_RESERVE_BYTES + 64 * limits::MIB);
        if (mount("tmpfs", _disk.path().c_str(), "tmpfs", 0, options.c_str()) != 0)
            GTEST_SKIP() << "cannot mount a small file system: " << std::strerror(errno);
        _mounted = true;
        server.emplace(std::vector<std::string>{"--database", (_disk / "server.db").string()});
    }

    void TearDown() override
    {
        server.reset();
        if (_mounted)
            umount2(_disk.path().c_str(), MNT_DETACH);
    }

    /// Fills the disk until it has `below` less free than the reserve, or empties it again.
    void fill(std::uint64_t below)
    {
        struct statvfs disk {};
        ASSERT_EQ(statvfs(_disk.path().c_str(), &disk), 0);
        const std::uint64_t free = static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
        ASSERT_GT(free, limits::DISK_RESERVE_BYTES);
        std::ofstream filler(_disk / "filler", std::ios::binary);
        const std::string chunk(limits::MIB, 'x');
        for (std::uint64_t written = 0; written < free - limits::DISK_RESERVE_BYTES + below;
             written += chunk.size())
            filler << chunk;
        ASSERT_TRUE(filler.flush());
    }

    void empty() { std::filesystem::remove(_disk / "filler"); }

    std::optional<ServerProcess> server;

private:
    TempDir _disk;
    bool _mounted = false;
};

/// Saves new records until one gets `status`, which the server gives once it has looked at the disk again;
/// the deadline is only a safety net.
HttpAnswer saveNewUntil(ApiClient& client, int status)
{
    static int number = 0;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (;;) {
        const std::string id = fmt::format("new-{}", number++);
        HttpAnswer answer = client.put(PLAYERS + '/' + id, numbered(number, id));
        if (answer.status == status || std::chrono::steady_clock::now() > deadline)
            return answer;
        std::this_thread::sleep_for(50ms);
    }
}

std::size_t countOf(const std::string& text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(DiskReserve, TurnsAwayNewPlayersAndRecordsWhileTheDiskIsLowAndLetsThePlayersThereGoOn)
{
    ApiClient ann(server->port(), "ann");
    ASSERT_EQ(ann.put(PLAYERS + "/kept", numbered(0, "kept")).status, 200);
    fill(8 * limits::MIB);

    const HttpAnswer refused = saveNewUntil(ann, 507);
    ASSERT_EQ(refused.status, 507);
    EXPECT_THAT(nlohmann::json::parse(refused.body).value("error", ""), HasSubstr("disk"));
    const HttpAnswer newPlayer = ApiClient(server->port()).signIn("bo", "secret-of-bo");
    EXPECT_EQ(newPlayer.status, 507);
    EXPECT_THAT(nlohmann::json::parse(newPlayer.body).value("error", ""), HasSubstr("new players"));
    // The players already there keep playing, and their records may grow.
    EXPECT_EQ(ApiClient(server->port()).signIn("ann", "secret-of-ann").status, 200);
    EXPECT_EQ(ann.put(PLAYERS + "/kept", numbered(1, "kept") + std::string(limits::KIB, ' ')).status, 200);
    // Past the time after which the server looks again, it is still low, and says nothing more.
    std::this_thread::sleep_for(2 * limits::DISK_RESERVE_CHECK_INTERVAL);
    EXPECT_EQ(saveNewUntil(ann, 507).status, 507);

    empty();
    EXPECT_EQ(saveNewUntil(ann, 200).status, 200);
    EXPECT_EQ(ApiClient(server->port()).signIn("bo", "secret-of-bo").status, 200);
    EXPECT_EQ(countOf(server->log(), "MiB free:"), 1) << server->log();
    EXPECT_EQ(countOf(server->log(), "MiB free again"), 1) << server->log();
}

}  // namespace
}  // namespace zorvanek::test

// A lock on the save that another process holds: the copies wait for it, and save nothing without it.
#include "Platform/SaveCopyProcess.h"
#include "Platform/SaveStore.h"
#include "Support/TempDir.h"
#include "System/Descriptor.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace zorvanek {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::SaveCopyProcess;

std::string contentsOf(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// The save's lock, held from the moment that it is made, as a copy holds it while it writes.
class HeldLock {
public:
    explicit HeldLock(const fs::path& folder)
        : _file(open((folder / (std::string(SaveStore::FILE_NAME) + ".lock")).c_str(),
                     O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (!_file.isOpen() || flock(_file.number(), LOCK_EX | LOCK_NB) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot take the save's lock");
    }

private:
    Descriptor _file;
};

void seed(const fs::path& folder)
{
    SaveStore store(folder);
    store.set("AppOpens", 1);
    store.set("speed", std::string("Normal"));
}

TEST(SaveLockHeld, ACopyWritingSlowlyLosesNothingThatAnotherWasToldWasSaved)
{
    // As a copy's write through a slow disk's sync holds the lock.
    constexpr auto SLOW_WRITE = 1600ms;
    // The wait for the lock that a frame may take, and room for a busy machine.
    constexpr auto LONGEST_FLUSH = 1500ms;
    const test::TempDir dir;
    const fs::path save = dir / SaveStore::FILE_NAME;
    seed(dir.path());
    SaveCopyProcess copy(dir.path());

    std::optional<HeldLock> lock(dir.path());
    const auto taken = std::chrono::steady_clock::now();
    // The slow writer read the save under the lock, and writes what it read.
    const std::string readBySlowWriter = contentsOf(save);
    copy.set("AppOpens", "2");
    copy.set("campaign", "\"level 3\"");
    const auto flushFrom = std::chrono::steady_clock::now();
    const bool toldSaved = copy.flush();
    EXPECT_LT(std::chrono::steady_clock::now() - flushFrom, LONGEST_FLUSH);
    EXPECT_EQ(contentsOf(save), readBySlowWriter) << "written while another process held the lock";

    std::this_thread::sleep_until(taken + SLOW_WRITE);
    std::ofstream(dir / "slow draft") << readBySlowWriter;
    fs::rename(dir / "slow draft", save);
    lock.reset();
    if (!toldSaved) {
        EXPECT_TRUE(copy.flush()) << "the lock is free";
    }
    ASSERT_TRUE(copy.end());

    const SaveStore saved(dir.path());
    EXPECT_EQ(saved.getInt("AppOpens"), 2);
    EXPECT_EQ(saved.getText("campaign"), "level 3");
    EXPECT_EQ(saved.getText("speed"), "Normal");
}

TEST(SaveLockHeld, ACopyEndsThoughTheLockNeverComesAndTheNextCopyHasItsChanges)
{
    // A few seconds of waiting at the end, and room for a busy machine.
    constexpr auto LONGEST_END = 20s;
    const test::TempDir dir;
    const fs::path save = dir / SaveStore::FILE_NAME;
    seed(dir.path());
    const std::string before = contentsOf(save);
    {
        SaveCopyProcess copy(dir.path());
        const HeldLock lock(dir.path());
        copy.set("speed", "\"Fast\"");
        copy.remove("AppOpens");
        EXPECT_TRUE(copy.end(LONGEST_END)) << "still waiting for the lock";
        EXPECT_EQ(contentsOf(save), before) << "written while another process held the lock";
    }
    {
        SaveCopyProcess next(dir.path());
        next.set("campaign", "\"level 3\"");
        EXPECT_TRUE(next.flush());
        EXPECT_TRUE(next.end());
    }
    const SaveStore saved(dir.path());
    EXPECT_EQ(saved.getText("speed"), "Fast");
    EXPECT_FALSE(saved.has("AppOpens"));
    EXPECT_EQ(saved.getText("campaign"), "level 3");
}

}  // namespace
}  // namespace zorvanek

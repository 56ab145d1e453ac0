#include "Platform/SaveStore.h"

#include "Support/Pipe.h"
#include "Support/TempDir.h"

#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace zorvanek {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string contentsOf(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

/// Waits for a child, and kills it where it has not ended within the time that even a busy machine allows.
bool endsWell(pid_t child, std::chrono::seconds patience = std::chrono::seconds(60))
{
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Plays a copy of the game on the save in a process of its own, which flushes and ends.
void inAnotherCopy(const fs::path& folder, const std::function<void(SaveStore&)>& play)
{
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        SaveStore store(folder);
        play(store);
        _exit(store.flush() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    EXPECT_TRUE(endsWell(copy));
}

/// As the game counts its start.
void countStart(SaveStore& store)
{
    store.set("AppOpens", std::int64_t{store.getInt("AppOpens").value_or(0)} + 1);
    store.flush();
}

/// A process that does nothing until it is killed.
pid_t idleProcess()
{
    const pid_t idle = fork();
    if (idle == 0)
        for (;;)
            pause();
    return idle;
}

TEST(SaveStore, KeepsTypedValuesInAPrivateFile)
{
    const test::TempDir dir;
    const fs::path folder = dir / "not/yet/there";
    {
        SaveStore store(folder);
        store.set("flag", false);
        store.set("count", 0);
        store.set("volume", 0.7 * 0.2);
        store.set("empty", "");
        store.set("name", "Зоя \"<1>\"\n");
        store.set("not UTF-8", "a\xff");
        store.set("huge", 1e300);
        store.set("gone", 1);
        store.remove("gone");
    }  // no flush: leaving does it

    const SaveStore store(folder);
    EXPECT_EQ(store.getBool("flag"), false);
    EXPECT_EQ(store.getInt("count"), 0);
    EXPECT_EQ(store.getReal("count"), 0.0);
    EXPECT_EQ(store.getReal("volume"), 0.7 * 0.2);
    EXPECT_EQ(store.getText("empty"), "");
    EXPECT_EQ(store.getText("name"), "Зоя \"<1>\"\n");
    EXPECT_EQ(store.getText("not UTF-8"), "a\uFFFD");
    EXPECT_FALSE(store.has("gone"));

    EXPECT_EQ(store.getInt("flag"), std::nullopt);
    EXPECT_EQ(store.getInt("volume"), std::nullopt);
    EXPECT_EQ(store.getInt("huge"), std::nullopt);
    EXPECT_EQ(store.getBool("count"), std::nullopt);
    EXPECT_EQ(store.getText("count"), std::nullopt);

    EXPECT_EQ(fs::status(store.file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SaveStore, SetsEveryDamagedFileAside)
{
    const test::TempDir dir;
    const std::vector<std::string> damaged{R"({"AppOpens": 3)", "", "[1]", std::string("\0\xff", 2),
                                           std::string(100'000, '[')};
    for (const std::string& contents : damaged) {
        std::ofstream(dir / SaveStore::FILE_NAME) << contents;
        testing::internal::CaptureStderr();
        SaveStore store(dir.path());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("damaged"));
        EXPECT_FALSE(store.has("AppOpens"));
        store.set("AppOpens", 1);
        EXPECT_TRUE(store.flush());
    }
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(contentsOf(dir / (SaveStore::FILE_NAME + (".damaged-" + std::to_string(i + 1)))),
                  damaged[i]);
}

TEST(SaveStore, ReportsAFailedFlushAndTriesAgain)
{
    const test::TempDir dir;
    std::ofstream(dir / "folder") << "a file in the folder's place";
    SaveStore store(dir / "folder");
    store.set("progress", 100);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());

    fs::remove(dir / "folder");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(SaveStore(dir / "folder").getInt("progress"), 100);
}

TEST(SaveStore, AKilledWriterLeavesAWholeSave)
{
    const test::TempDir dir;
    const auto payloadOf = [](int generation) {
        return std::string(50'000, static_cast<char>('a' + generation % 26));
    };
    int lastGeneration = 0;
    for (int round = 0; round < 40; ++round) {
        test::Pipe flushed = test::openPipe();
        pid_t writer = 0;
        {
            // Closed here at once, so that only the writer holds it.
            const Descriptor writing(flushed.write.release());
            writer = fork();
            ASSERT_GE(writer, 0);
            if (writer == 0) {
                SaveStore store(dir.path());
                for (int generation = lastGeneration + 1;; ++generation) {
                    store.set("generation", generation);
                    store.set("payload", payloadOf(generation));
                    if (!store.flush() || write(writing.number(), "!", 1) != 1)
                        _exit(1);
                }
            }
        }
        char signal = 0;
        EXPECT_EQ(read(flushed.read.number(), &signal, 1), 1);
        usleep(round * 250);  // spreads the kills over the steps of a flush
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const SaveStore store(dir.path());
        const int generation = store.getInt("generation").value_or(0);
        ASSERT_GT(generation, lastGeneration);
        ASSERT_TRUE(store.getText("payload") == payloadOf(generation));
        lastGeneration = generation;
    }
    SaveStore(dir.path()).set("generation", 0);
    const std::string save = SaveStore::FILE_NAME;
    EXPECT_THAT(namesIn(dir.path()), testing::UnorderedElementsAre(save, save + ".lock"));
}

TEST(SaveStore, TwoCopiesSavingAtOnceLeaveAWholeSave)
{
    const test::TempDir dir;
    constexpr int FLUSHES = 200;
    const auto payloadOf = [](char writer) { return std::string(50'000, writer); };
    std::vector<pid_t> writers;
    for (const char writer : {'a', 'b'}) {
        writers.push_back(fork());
        ASSERT_GE(writers.back(), 0);
        if (writers.back() == 0) {
            SaveStore store(dir.path());
            for (int flush = 0; flush < FLUSHES; ++flush) {
                store.set("writer", std::string(1, writer));
                store.set("payload", payloadOf(writer));
                store.set("flush", flush);  // a change each time, so that each flush writes
                if (!store.flush())
                    _exit(1);
            }
            _exit(0);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const SaveStore store(dir.path());
    const std::string writer = store.getText("writer").value_or("?");
    EXPECT_EQ(store.getText("payload"), payloadOf(writer.front()));
}

TEST(SaveStore, ALockThatCannotBeOpenedStopsNoSave)
{
    const test::TempDir dir;
    const std::string save = SaveStore::FILE_NAME;
    // As one that another user left behind would be.
    fs::create_directories(dir / (save + ".lock"));
    {
        SaveStore store(dir.path());
        store.set("name", "Zoë");
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(SaveStore(dir.path()).getText("name"), "Zoë");
    EXPECT_THAT(namesIn(dir.path()), testing::UnorderedElementsAre(save, save + ".lock"));
}

TEST(SaveStore, TwoCopiesKeepEachOthersProgress)
{
    const test::TempDir dir;
    SaveStore first(dir.path());
    countStart(first);
    inAnotherCopy(dir.path(), [](SaveStore& second) {
        second.set("campaign", "level 3");
        countStart(second);
    });
    first.set("MusicVolume", 0.1);
    ASSERT_TRUE(first.flush());

    const SaveStore later(dir.path());
    for (const SaveStore* store : std::initializer_list<const SaveStore*>{&first, &later}) {
        EXPECT_EQ(store->getText("campaign"), "level 3");
        EXPECT_EQ(store->getInt("AppOpens"), 2);
        EXPECT_EQ(store->getReal("MusicVolume"), 0.1);
    }
}

TEST(SaveStore, WhereTwoCopiesChangedAKeyTheLaterChangeStands)
{
    // Longer than a tick of the clock by which the file system dates a file, so that each change below comes
    // after the save before it by that clock too.
    constexpr auto TICKS_APART = 50ms;
    const test::TempDir dir;
    {
        SaveStore store(dir.path());
        store.set("speed", 24);
        store.set("page", 1);
        store.set("hint", true);
        store.set("volume", 0.5);
    }
    SaveStore first(dir.path());
    first.set("speed", 48);
    first.remove("hint");
    std::this_thread::sleep_for(TICKS_APART);
    inAnotherCopy(dir.path(), [](SaveStore& second) {
        second.set("speed", 30);
        second.set("page", 2);
        second.set("hint", false);
        second.set("volume", 0.25);
    });
    std::this_thread::sleep_for(TICKS_APART);
    first.set("volume", 1.0);
    ASSERT_TRUE(first.flush());
    inAnotherCopy(dir.path(), [](SaveStore& third) { third.remove("page"); });
    first.set("other", 1);
    ASSERT_TRUE(first.flush());

    const SaveStore later(dir.path());
    for (const SaveStore* store : std::initializer_list<const SaveStore*>{&first, &later}) {
        EXPECT_EQ(store->getInt("speed"), 30) << "the second copy changed it later";
        EXPECT_EQ(store->getBool("hint"), false) << "the second copy set it after the first removed it";
        EXPECT_EQ(store->getReal("volume"), 1.0) << "the first copy changed it after the second saved";
        EXPECT_FALSE(store->has("page")) << "the third copy removed it last";
    }
}

TEST(SaveStore, TheKeysOfOneIdentityAreSavedTogether)
{
    const std::vector<std::string> identity{"id", "nickname", "secret"};
    struct Case {
        const char* name;
        std::function<void(SaveStore&)> firstChanges;
        std::vector<std::string> saved;
    };
    const Case cases[]{
        {"none of its identity",
         [](SaveStore& first) { first.set("AnimationsOn", false); },
         {"second", "second", "second"}},
        {"one key of its identity",
         [](SaveStore& first) { first.set("nickname", "renamed"); },
         {"first", "renamed", "first"}},
        {"a key of its identity away",
         [](SaveStore& first) { first.remove("secret"); },
         {"first", "first", ""}},
    };
    for (const Case& change : cases) {
        const test::TempDir dir;
        const auto become = [&](SaveStore& store, const std::string& who) {
            store.keepTogether(identity);
            for (const std::string& key : identity)
                store.set(key, who);
        };
        {
            SaveStore store(dir.path());
            become(store, "first");
        }
        SaveStore first(dir.path());
        first.keepTogether(identity);
        inAnotherCopy(dir.path(), [&](SaveStore& second) { become(second, "second"); });
        change.firstChanges(first);
        ASSERT_TRUE(first.flush()) << change.name;

        const SaveStore later(dir.path());
        for (std::size_t key = 0; key < identity.size(); ++key) {
            EXPECT_EQ(later.getText(identity[key]).value_or(""), change.saved[key]) << change.name;
            EXPECT_EQ(first.getText(identity[key]).value_or(""), change.saved[key]) << change.name;
        }
    }
}

TEST(SaveStore, ALockThatAnotherProcessKeepsHoldsUpNoSaveForLong)
{
    const test::TempDir dir;
    const std::string save = SaveStore::FILE_NAME;
    test::Pipe locked = test::openPipe();
    test::Pipe release = test::openPipe();
    const pid_t keeper = fork();
    ASSERT_GE(keeper, 0);
    if (keeper == 0) {
        const Descriptor lock(open((dir / (save + ".lock")).c_str(), O_RDWR | O_CREAT, 0600));
        char nothing = 0;
        if (flock(lock.number(), LOCK_EX) != 0 || write(locked.write.number(), "!", 1) != 1)
            _exit(EXIT_FAILURE);
        close(release.write.release());
        _exit(read(release.read.number(), &nothing, 1) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(locked.write.release());
    char signal = 0;
    ASSERT_EQ(read(locked.read.number(), &signal, 1), 1);

    const fs::path errors = dir / "errors";
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        const Descriptor errorFile(open(errors.c_str(), O_WRONLY | O_CREAT, 0600));
        dup2(errorFile.number(), STDERR_FILENO);
        SaveStore store(dir.path());
        bool saved = true;
        for (int frame = 0; frame < 3; ++frame) {
            store.set("frame", frame);
            saved = store.flush() && saved;
        }
        _exit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    EXPECT_TRUE(endsWell(copy));
    close(release.write.release());
    EXPECT_TRUE(endsWell(keeper));

    EXPECT_EQ(SaveStore(dir.path()).getInt("frame"), 2);
    EXPECT_THAT(contentsOf(errors),
                testing::MatchesRegex("zorvanek: another process has held [^\n]* saving without it\n"));
}

TEST(SaveStore, ASaveRemovesTheDraftsOfProcessesThatHaveGone)
{
    const test::TempDir dir;
    const std::string save = SaveStore::FILE_NAME;
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        _exit(EXIT_SUCCESS);
    waitpid(gone, nullptr, 0);
    const pid_t running = idleProcess();
    ASSERT_GE(running, 0);

    const std::vector<std::string> left{save + ".draft-" + std::to_string(gone), save + ".draft"};
    const std::vector<std::string> kept{save + ".draft-" + std::to_string(running), save + ".damaged-1",
                                        "other.json.draft-" + std::to_string(gone), save + ".draft-1x"};
    for (const auto& names : {left, kept})
        for (const std::string& name : names)
            std::ofstream(dir / name) << "{}";
    {
        SaveStore store(dir.path());
        store.set("progress", 1);
        EXPECT_TRUE(store.flush());
    }
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);

    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {save, save + ".lock"});
    EXPECT_THAT(namesIn(dir.path()), testing::UnorderedElementsAreArray(expected));
}

TEST(SaveStore, LivesInTheUsersDataFolder)
{
    setenv("HOME", "/home/someone", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(SaveStore::defaultFolder(), "/data/zorvanek");
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(SaveStore::defaultFolder(), "/home/someone/.local/share/zorvanek");
}

}  // namespace
}  // namespace zorvanek

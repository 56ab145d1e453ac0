/*
 * Exercises `SaveStore` against real files in temporary folders: how values survive a round trip,
 * what becomes of damaged, linked or locked saves, and how changes from several processes merge
 * into one save. Other copies of the game are real processes made with `fork`, which end through
 * `_exit` and tell the parent how they fared by exit status or pipe. A test typically lets one
 * store write, by an explicit flush or by its destructor, then opens a fresh store on the same
 * folder to see what reached the disk. Where the order of changes matters, short sleeps separate
 * them, since the merge goes by timestamps.
 */
#include "Platform/SaveStore.h"

#include "Support/ChildEnd.h"
#include "Support/Pipe.h"
#include "Support/TempDir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace zorvanek {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::endsWell;

// A file that can't be opened yields an empty string, so a missing file and an empty one look the
// same here.
std::string contentsOf(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The order of a directory listing is unspecified, so callers compare the names with unordered
// matchers unless a single name is expected.
std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

/// Plays a copy of the game on the save in a process of its own, which flushes and ends.
void inAnotherCopy(const fs::path& folder, const std::function<void(SaveStore&)>& play)
{
    // The child inherits a copy of every object the parent has, open stores included. It must
    // leave through `_exit`, or it would run on into the rest of the test as a second test
    // process.
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        SaveStore store(folder);
        play(store);
        // `_exit` runs no destructors, so the flush that a store does on leaving its scope would
        // not happen; this explicit one is what writes, and its result becomes the exit status.
        _exit(store.flush() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    EXPECT_TRUE(endsWell(copy));
}

/// As the game counts its start.
void countStart(SaveStore& store)
{
    // Counts from the value this store knows, with an absent key as 0: the first start gives 1,
    // and a copy opened after that save gives 2.
    store.set("AppOpens", std::int64_t{store.getInt("AppOpens").value_or(0)} + 1);
    store.flush();
}

/// A process that does nothing until it is killed.
pid_t idleProcess()
{
    // `pause` returns whenever a signal handler has run, hence the loop. The caller checks for -1,
    // and must kill the child and then wait for it.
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
        // None of the three nested folders exists yet, so the store has to create the whole path.
        SaveStore store(folder);
        store.set("flag", false);
        store.set("count", 0);
        // The product is a double that needs all its digits written out; the exact comparison
        // after reloading fails if the save rounds it.
        store.set("volume", 0.7 * 0.2);
        store.set("empty", "");
        store.set("name", "Зоя \"<1>\"\n");
        // The byte 0xFF occurs nowhere in valid UTF-8. It is expected back as the replacement
        // character U+FFFD, with the rest of the text intact and the save still written.
        store.set("not UTF-8", "a\xff");
        store.set("huge", 1e300);
        store.set("gone", 1);
        store.remove("gone");
    }  // no flush: leaving does it

    const SaveStore store(folder);
    // The getters return optionals, so comparing with false or 0 also proves that the key is
    // there: an absent key would give `nullopt`, which equals neither.
    EXPECT_EQ(store.getBool("flag"), false);
    EXPECT_EQ(store.getInt("count"), 0);
    // A whole number may be read as a real, but not the reverse: "volume" below has no integer
    // reading.
    EXPECT_EQ(store.getReal("count"), 0.0);
    EXPECT_EQ(store.getReal("volume"), 0.7 * 0.2);
    EXPECT_EQ(store.getText("empty"), "");
    EXPECT_EQ(store.getText("name"), "Зоя \"<1>\"\n");
    EXPECT_EQ(store.getText("not UTF-8"), "a\uFFFD");
    EXPECT_FALSE(store.has("gone"));

    // Asking for a key as the wrong type answers `nullopt` rather than a converted value. "huge"
    // is a whole number, yet 1e300 lies far beyond the range of 64 bits.
    EXPECT_EQ(store.getInt("flag"), std::nullopt);
    EXPECT_EQ(store.getInt("volume"), std::nullopt);
    EXPECT_EQ(store.getInt("huge"), std::nullopt);
    EXPECT_EQ(store.getBool("count"), std::nullopt);
    EXPECT_EQ(store.getText("count"), std::nullopt);

    // Compares the whole set of permissions, so any right for group or others fails the test.
    EXPECT_EQ(fs::status(store.file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SaveStore, SetsEveryDamagedFileAside)
{
    const test::TempDir dir;
    // In order: an object cut short, an empty file, valid JSON that is not an object, raw bytes,
    // and nesting deep enough to exhaust the stack of a parser that recurses. The raw bytes need
    // their explicit length, because a string built from the literal alone would stop at the
    // leading NUL.
    const std::vector<std::string> damaged{R"({"AppOpens": 3)", "", "[1]", std::string("\0\xff", 2),
                                           std::string(100'000, '[')};
    for (const std::string& contents : damaged) {
        // Replaces the good save that the previous round flushed. The temporary stream closes at
        // the end of the statement, so the store below reads the complete contents.
        std::ofstream(dir / SaveStore::FILE_NAME) << contents;
        testing::internal::CaptureStderr();
        SaveStore store(dir.path());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("damaged"));
        EXPECT_FALSE(store.has("AppOpens"));
        store.set("AppOpens", 1);
        EXPECT_TRUE(store.flush());
    }
    // Numbers count from 1 in the order of damage, so contents 0 are in ".damaged-1" and contents
    // 4 in ".damaged-5". Checking after the loop also shows that no later file replaced an earlier
    // one.
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(contentsOf(dir / (SaveStore::FILE_NAME + (".damaged-" + std::to_string(i + 1)))),
                  damaged[i]);
}

TEST(SaveStore, ReportsAFailedFlushAndTriesAgain)
{
    const test::TempDir dir;
    // A regular file occupies the path, so the folder can neither be opened nor created until it
    // is removed.
    std::ofstream(dir / "folder") << "a file in the folder's place";
    SaveStore store(dir / "folder");
    store.set("progress", 100);
    EXPECT_FALSE(store.flush());
    // The second failure matters: had the first flush marked the change as saved, this one would
    // have nothing to do and would report success.
    EXPECT_FALSE(store.flush());

    fs::remove(dir / "folder");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(SaveStore(dir / "folder").getInt("progress"), 100);
}

TEST(SaveStore, AKilledWriterLeavesAWholeSave)
{
    const test::TempDir dir;
    // The letter follows from the generation, so a reader can tell which payload belongs to which
    // number: generation 27 gives 'a' + 1, or 'b'. The length gives a kill more chance to land in
    // the middle of a write.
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
                // The child starts from its own copy of `lastGeneration` as it was at the fork, so
                // each round goes on where the last one left off. It never ends by itself unless a
                // flush or a write to the pipe fails.
                for (int generation = lastGeneration + 1;; ++generation) {
                    store.set("generation", generation);
                    store.set("payload", payloadOf(generation));
                    // The byte goes out only after a successful flush, so once the parent has read
                    // one, at least one new generation is in the save.
                    if (!store.flush() || write(writing.number(), "!", 1) != 1)
                        _exit(1);
                }
            }
        }
        // Blocks until the first flush of this round. Because the parent has closed its writing
        // end, a writer that dies early makes this read return 0 instead of hanging.
        char signal = 0;
        EXPECT_EQ(read(flushed.read.number(), &signal, 1), 1);
        // The delays run from 0 to 39 * 250 = 9750 microseconds.
        usleep(round * 250);  // spreads the kills over the steps of a flush
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const SaveStore store(dir.path());
        const int generation = store.getInt("generation").value_or(0);
        // The byte read above vouches for generation `lastGeneration + 1` at least. A lost or
        // unreadable save would give 0 here and fail.
        ASSERT_GT(generation, lastGeneration);
        // Number and payload must come from the same flush. Comparing inside `ASSERT_TRUE` keeps
        // two strings of 50,000 characters out of a failure message.
        ASSERT_TRUE(store.getText("payload") == payloadOf(generation));
        lastGeneration = generation;
    }
    // The temporary store flushes as it is destroyed at the end of this statement; that save must
    // also clear away what the killed writers left behind.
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
            // Without this, keys are merged one by one, and the save could end up with the writer
            // of one copy and the payload of the other.
            store.keepTogether({"writer", "payload"});
            for (int flush = 0; flush < FLUSHES; ++flush) {
                store.set("writer", std::string(1, writer));
                store.set("payload", payloadOf(writer));
                store.set("flush", flush);  // a change each time, so that each flush writes
                store.flush();              // one that the other kept the lock from keeps them for the next
            }
            // Any of the flushes above may have failed for want of the lock, and `_exit` skips the
            // destructor, so the last changes are retried until they are in the save.
            while (!store.flush())
                std::this_thread::sleep_for(1ms);
            _exit(0);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const SaveStore store(dir.path());
    // The fallback keeps `front()` valid when the key is absent; a payload of question marks then
    // fails the comparison below.
    const std::string writer = store.getText("writer").value_or("?");
    EXPECT_EQ(store.getText("payload"), payloadOf(writer.front()));
}

TEST(SaveStore, OnlyAMissingFileIsNoFile)
{
    const test::TempDir dir;
    const std::string save = SaveStore::FILE_NAME;
    {
        SaveStore store(dir.path());
        store.set("campaign", "level 3");
    }
    SaveStore copy(dir.path());
    // This change stays in memory while the save is moved away, so the flush below has something
    // to write and must look the file up again.
    copy.set("speed", 48);
    // A look-up that fails otherwise than with ENOENT: a loop of links, here.
    fs::rename(dir / save, dir / "elsewhere");
    // The link's target is its own name, so resolving it never ends and the system reports too
    // many levels of symbolic links.
    fs::create_symlink(save, dir / save);
    testing::internal::CaptureStderr();
    // Taking this error for "no save yet" would write a new save from what this copy holds, in
    // place of one that merely can't be reached at the moment.
    EXPECT_FALSE(copy.flush());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("symbolic links"));
    EXPECT_TRUE(fs::is_symlink(dir / save)) << "nothing was written over it";

    fs::remove(dir / save);
    fs::rename(dir / "elsewhere", dir / save);
    EXPECT_TRUE(copy.flush());
    const SaveStore later(dir.path());
    EXPECT_EQ(later.getInt("speed"), 48);
    EXPECT_EQ(later.getText("campaign"), "level 3");
}

TEST(SaveStore, ASaveThatIsALinkIsWrittenWhereItLeads)
{
    const test::TempDir dir;
    const std::string save = SaveStore::FILE_NAME;
    fs::create_directories(dir / "synced");
    fs::create_directories(dir / "game");
    std::ofstream(dir / "synced/save.json") << R"({"campaign": "level 3"})";
    // A relative target is resolved from the folder of the link, so this leads from "game" up and
    // into "synced".
    fs::create_symlink("../synced/save.json", dir / "game" / save);
    {
        SaveStore store(dir / "game");
        EXPECT_EQ(store.getText("campaign"), "level 3");
        store.set("speed", 48);
        EXPECT_TRUE(store.flush());
    }
    // Renaming a new file onto the link's own path would replace the link by a regular file and
    // leave the one in "synced" out of date.
    EXPECT_TRUE(fs::is_symlink(dir / "game" / save));
    EXPECT_THAT(contentsOf(dir / "synced/save.json"), testing::HasSubstr(R"("speed": 48)"));
    // The folder the link leads to holds neither draft nor lock afterwards; the lock stands beside
    // the link instead.
    EXPECT_THAT(namesIn(dir / "synced"), testing::ElementsAre("save.json"));
    EXPECT_THAT(namesIn(dir / "game"), testing::UnorderedElementsAre(save, save + ".lock"));
    EXPECT_EQ(SaveStore(dir / "game").getText("campaign"), "level 3");
}

TEST(SaveStore, ALockThatCannotBeOpenedStopsNoSave)
{
    const test::TempDir dir;
    const std::string save = SaveStore::FILE_NAME;
    // As one that another user left behind would be.
    fs::create_directories(dir / (save + ".lock"));
    {
        // A folder can't be opened for writing as a file, so there is no lock to take at all. That
        // differs from a lock held by another process, where a flush writes nothing and returns
        // false.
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
    // By now the second copy has read 1 and saved 2, while this store still holds its own count of
    // 1. Its flush must add the volume without putting the old count back.
    first.set("MusicVolume", 0.1);
    ASSERT_TRUE(first.flush());

    const SaveStore later(dir.path());
    // The store that flushed is checked as well as a fresh one, since a flush also has to bring
    // the other copy's values into memory.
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
    // These two changes stay unsaved until after the second copy has saved, so their age has to be
    // judged by when they were made and not by when they are flushed: 48 is older than the second
    // copy's 30.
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
    // The first store still has "page" as 2 in memory, but did not change it itself, so its next
    // flush must not bring the key back.
    inAnotherCopy(dir.path(), [](SaveStore& third) { third.remove("page"); });
    // Gives the next flush a change to write.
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

TEST(SaveStore, EachKeysLaterChangeStandsWhateverTheFilesClockSays)
{
    // Past a tick of this copy's clock, so that the changes on either side of it are ordered.
    constexpr auto TICK = 5ms;
    constexpr auto DAY = std::chrono::hours(24);
    struct Case {
        const char* name;
        // Added to the current time to date the save file; negative values put it in the past.
        std::chrono::hours fileClockAhead;
    };
    for (const Case skew :
         {Case{"the same clock", {}}, Case{"a day ahead", DAY}, Case{"a day behind", -DAY}}) {
        const test::TempDir dir;
        {
            SaveStore store(dir.path());
            store.set("AnimationSpeed", 24);
            store.set("hint", true);
            store.set("page", 1);
        }
        SaveStore first(dir.path());
        first.set("page", 2);  // before the second copy's change of it
        std::this_thread::sleep_for(TICK);
        inAnotherCopy(dir.path(), [](SaveStore& second) {
            second.set("AnimationSpeed", 48);
            second.set("hint", false);
            second.set("page", 3);
        });
        std::this_thread::sleep_for(TICK);
        // Kept unsaved, as the settings screen keeps the animation speed.
        first.set("AnimationSpeed", 30);
        first.remove("hint");
        // Saved after the first copy's changes, so even with an undisturbed clock the file as a
        // whole is newer than they are, although its value for "AnimationSpeed" is older.
        inAnotherCopy(dir.path(), [](SaveStore& third) { third.set("other", 1); });
        // Rules out judging by the file's date. A day ahead, the whole file would seem newer and
        // 48 would beat the later 30; a day behind, it would seem older and the first copy's page
        // 2 would beat the later 3.
        fs::last_write_time(first.file(), fs::file_time_type::clock::now() + skew.fileClockAhead);
        ASSERT_TRUE(first.flush()) << skew.name;

        const SaveStore later(dir.path());
        for (const SaveStore* store : std::initializer_list<const SaveStore*>{&first, &later}) {
            EXPECT_EQ(store->getInt("AnimationSpeed"), 30) << skew.name << ": the first copy changed it last";
            EXPECT_FALSE(store->has("hint")) << skew.name << ": the first copy removed it last";
            EXPECT_EQ(store->getInt("page"), 3) << skew.name << ": the second copy changed it last";
            EXPECT_EQ(store->getInt("other"), 1) << skew.name;
        }
    }
}

/// The keys as a build from before timestamps reads the file, and the timestamps beside them.
std::pair<nlohmann::json, nlohmann::json> valuesAndTimestampsIn(const fs::path& file)
{
    nlohmann::json document = nlohmann::json::parse(contentsOf(file));
    // Has to be read before the key is erased below. A save without timestamps yields an empty
    // object, so callers can look keys up either way.
    nlohmann::json timestamps = document.value("~changedAt", nlohmann::json::object());
    document.erase("~changedAt");
    return {document, timestamps};
}

std::int64_t millisecondsNow()
{
    using namespace std::chrono;
    // Uses the system clock because the result is compared with timestamps stored in files, which
    // a steady clock could not match.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

TEST(SaveStore, KeepsTheTimestampOfEachKeysLastChangeBesideTheValues)
{
    constexpr std::int64_t NEXT_CENTURY = 4'102'444'800'000;
    // A fragment without braces: each case appends its timestamps, beginning with a comma, before
    // the braces close around both.
    const std::string old = R"("speed": 24, "name": "Zoë", "gone": 1)";
    struct Case {
        const char* name;
        std::string timestamps;
    };
    const Case cases[]{
        {"a save from before timestamps", ""},
        {"damaged timestamps", R"(, "~changedAt": "yesterday")"},
        {"damaged timestamps of keys", R"(, "~changedAt": {"speed": "soon", "name": -5, "gone": 1.5})"},
        {"timestamps in the future",
         fmt::format(R"(, "~changedAt": {{"speed": {0}, "name": {0}, "gone": {0}}})", NEXT_CENTURY)},
    };
    for (const Case& save : cases) {
        const test::TempDir dir;
        std::ofstream(dir / SaveStore::FILE_NAME) << "{" << old << save.timestamps << "}";
        // Taken before the store exists, and its counterpart after the store is gone, so any
        // timestamp the store makes must fall between the two.
        const std::int64_t before = millisecondsNow();
        {
            SaveStore store(dir.path());
            EXPECT_EQ(store.getInt("speed"), 24) << save.name;
            EXPECT_EQ(store.getText("name"), "Zoë") << save.name;
            store.set("speed", 48);
            store.remove("gone");
            ASSERT_TRUE(store.flush()) << save.name;
        }
        const std::int64_t after = millisecondsNow();
        const SaveStore later(dir.path());
        EXPECT_EQ(later.getInt("speed"), 48) << save.name << ": a change made now is later than any before";
        EXPECT_FALSE(later.has("gone")) << save.name;
        EXPECT_EQ(later.getText("name"), "Zoë") << save.name;

        const auto [values, timestamps] = valuesAndTimestampsIn(later.file());
        // Compares the complete object, so leftover keys fail too. "gone" is missing from the
        // values, yet the loop below still expects a timestamp for it: that is how a removal is
        // recorded.
        EXPECT_EQ(values, nlohmann::json::parse(R"({"speed": 48, "name": "Zoë"})")) << save.name;
        for (const char* key : {"speed", "gone"}) {
            // The type of the default decides the type of the result; with a plain 0 the
            // milliseconds would be read as an `int` and lose their upper bits.
            EXPECT_GE(timestamps.value(key, 0LL), before) << save.name << " " << key;
            EXPECT_LE(timestamps.value(key, 0LL), after) << save.name << " " << key;
        }
        // "name" was not changed, so it has no lower bound, and an absent timestamp counts as 0
        // and passes. One from the next century must have been brought down to the present by the
        // save.
        EXPECT_LE(timestamps.value("name", 0LL), after)
            << save.name << ": its timestamp counts as now at most";
    }
}

TEST(SaveStore, AChangeMadeAfterMeetingATimestampAheadOfTheClockStands)
{
    // As a copy whose clock ran a day ahead left the key, in the save or in changes beside it.
    const std::int64_t dayAhead = millisecondsNow() + 24LL * 3600 * 1000;
    const std::string save = SaveStore::FILE_NAME;
    const std::string stamped = fmt::format(R"({{"speed": 24, "~changedAt": {{"speed": {}}}}})", dayAhead);
    // In the first round the stamped contents replace the plain save, so 12 is gone before the
    // store opens. In the second they lie beside it, and the store must take 24 from there over
    // the unstamped 12.
    for (const std::string& where : {save, save + ".left-1-ab"}) {
        const test::TempDir dir;
        std::ofstream(dir / save) << R"({"speed": 12})";
        std::ofstream(dir / where) << stamped;
        SaveStore store(dir.path());
        ASSERT_EQ(store.getInt("speed"), 24) << where;
        std::this_thread::sleep_for(5ms);  // a tick after this copy met the timestamp
        store.set("speed", 48);
        std::this_thread::sleep_for(5ms);  // and the flush reads the file a tick after the change
        ASSERT_TRUE(store.flush()) << where;

        // By the bare clock, 48 would be almost a day older than 24 and would lose. A change made
        // after meeting a timestamp has to count as later than that timestamp.
        EXPECT_EQ(SaveStore(dir.path()).getInt("speed"), 48) << where;
    }
}

TEST(SaveStore, ForgetsOnlyOldTombstones)
{
    const test::TempDir dir;
    // The product is 2,678,400,000 milliseconds, more than a 32-bit `int` can hold, so the `LL` on
    // the first factor is needed.
    const std::int64_t longAgo = millisecondsNow() - 31LL * 24 * 3600 * 1000;
    std::ofstream(dir / SaveStore::FILE_NAME)
        << fmt::format(R"({{"kept": 1, "~changedAt": {{"kept": {0}, "removed long ago": {0}}}}})", longAgo);
    {
        SaveStore store(dir.path());
        // Set and removed without a flush between, so the key never reached the file; its removal
        // must be recorded all the same.
        store.set("removed now", 1);
        store.remove("removed now");
        store.set("speed", 48);
    }
    const nlohmann::json timestamps = valuesAndTimestampsIn(dir / SaveStore::FILE_NAME).second;
    // This timestamp is as old as the forgotten one, but its key still has a value, so age alone
    // does not discard it.
    EXPECT_TRUE(timestamps.contains("kept"));
    EXPECT_TRUE(timestamps.contains("removed now"));
    EXPECT_FALSE(timestamps.contains("removed long ago"));
}

TEST(SaveStore, TheKeysOfOneIdentityAreSavedTogether)
{
    const std::vector<std::string> identity{"id", "nickname", "secret"};
    struct Case {
        const char* name;
        std::function<void(SaveStore&)> firstChanges;
        // The expected values in the order of `identity`; an empty string stands for a key that
        // must be absent.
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
        // Declares the group before it sets the keys, so the store knows that they belong together
        // by the time it saves them.
        const auto become = [&](SaveStore& store, const std::string& who) {
            store.keepTogether(identity);
            for (const std::string& key : identity)
                store.set(key, who);
        };
        {
            SaveStore store(dir.path());
            become(store, "first");
        }
        // Reads the first identity before the second copy replaces it, and so holds outdated
        // values for all three keys.
        SaveStore first(dir.path());
        first.keepTogether(identity);
        inAnotherCopy(dir.path(), [&](SaveStore& second) { become(second, "second"); });
        // Comes after the second copy's save, so a change within the group is the later one and
        // carries the other keys with it. Renaming gives first, renamed, first; merging key by key
        // would give second, renamed, second, a mixture that belongs to nobody.
        change.firstChanges(first);
        ASSERT_TRUE(first.flush()) << change.name;

        const SaveStore later(dir.path());
        for (std::size_t key = 0; key < identity.size(); ++key) {
            EXPECT_EQ(later.getText(identity[key]).value_or(""), change.saved[key]) << change.name;
            EXPECT_EQ(first.getText(identity[key]).value_or(""), change.saved[key]) << change.name;
        }
    }
}

/// Holds the save's lock as another copy does while it writes, until it goes.
class LockKeeper {
public:
    // The folder must exist already, since `open` creates only the file. A `flock` lock belongs to
    // this one opening of the file, so it also shuts out a store in the same process that opens
    // the lock file for itself.
    explicit LockKeeper(const fs::path& folder)
        : _lock(
              open((folder / (std::string(SaveStore::FILE_NAME) + ".lock")).c_str(), O_RDWR | O_CREAT, 0600))
    {
        // Without `LOCK_NB` this waits until any other holder lets go, so the lock is held once
        // the constructor returns.
        EXPECT_EQ(flock(_lock.number(), LOCK_EX), 0);
    }

private:
    // Closing the descriptor gives up the lock, so the scope of the keeper is the time for which
    // others are shut out.
    Descriptor _lock;
};

std::chrono::steady_clock::duration timeOf(const std::function<void()>& run)
{
    // A steady clock can't be set back or forward, so the measured waits hold even if the system
    // time changes.
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::steady_clock::now() - start;
}

TEST(SaveStore, AFlushThatDoesNotGetTheLockWritesNothingAndKeepsItsChanges)
{
    // Beyond the patience, only what a busy machine may add to a wait.
    constexpr auto LEEWAY = 500ms;
    const test::TempDir dir;
    SaveStore copy(dir.path());
    countStart(copy);
    // Holds the first count of starts, and is compared later to show that the failed flushes did
    // not touch the file.
    const std::string before = contentsOf(copy.file());
    {
        // As another copy whose write holds the lock for long: a slow disk's sync.
        const LockKeeper slowWriter(dir.path());
        copy.set("progress", 7);
        // Starts as true so that only a flush that really returns false can satisfy the checks
        // below.
        bool saved = true;
        testing::internal::CaptureStderr();
        EXPECT_LT(timeOf([&] { saved = copy.flush(); }), SaveStore::LOCK_PATIENCE + LEEWAY);
        EXPECT_FALSE(saved);
        // The first attempt may use up the whole patience; a further one, while the lock is still
        // held, has to give up almost at once.
        EXPECT_LT(timeOf([&] { saved = copy.flush(); }), LEEWAY) << "the window is not held up again";
        EXPECT_FALSE(saved);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("changes are kept"));
        EXPECT_EQ(contentsOf(copy.file()), before);
        // What the slow writer then renames over the save.
        std::ofstream(dir / "its draft") << R"({"AppOpens": 1, "other": "its key"})";
        // The save is now a different file with a key this copy has never seen. The next flush
        // must read it again under the lock and add "progress" to it, instead of writing out its
        // own older view.
        fs::rename(dir / "its draft", copy.file());
    }
    EXPECT_TRUE(copy.flush());
    const SaveStore later(dir.path());
    EXPECT_EQ(later.getInt("progress"), 7);
    EXPECT_EQ(later.getInt("AppOpens"), 1);
    EXPECT_EQ(later.getText("other"), "its key");
}

TEST(SaveStore, ACopyThatEndsWithoutTheLockLeavesItsChangesForTheNextCopy)
{
    const test::TempDir dir;
    const std::string save = SaveStore::FILE_NAME;
    {
        SaveStore store(dir.path());
        store.set("speed", 24);
        store.set("hint", true);
    }
    const std::string before = contentsOf(dir / save);
    {
        const LockKeeper keeper(dir.path());
        // Each ends, waits its longer while, and leaves its changes in a file of its own.
        const auto endingWithout = [&](const std::function<void(SaveStore&)>& play) {
            const pid_t copy = fork();
            ASSERT_GE(copy, 0);
            if (copy == 0) {
                testing::internal::CaptureStderr();
                {
                    // The inner scope makes the destructor run before the captured output is read:
                    // the last wait for the lock, and the leaving of the changes, happen as the
                    // store ends.
                    SaveStore store(dir.path());
                    play(store);
                    store.flush();
                }
                const std::string said = testing::internal::GetCapturedStderr();
                // A failed expectation in the child would not reach the parent's test result, so
                // the child turns what it found into its exit status.
                _exit(said.find("wait in") != std::string::npos ? EXIT_SUCCESS : EXIT_FAILURE);
            }
            EXPECT_TRUE(endsWell(copy));
        };
        endingWithout([](SaveStore& first) {
            first.set("speed", 48);
            first.set("frame", 1);
        });
        std::this_thread::sleep_for(5ms);  // past the clock's tick, so that the second's changes are later
        endingWithout([](SaveStore& second) {
            second.set("speed", 30);
            second.remove("hint");
        });
        EXPECT_EQ(contentsOf(dir / save), before) << "nothing writes the save without its lock";
        // Exactly two, so the second copy did not overwrite the changes the first had left.
        EXPECT_THAT(namesIn(dir.path()), testing::Contains(testing::StartsWith(save + ".left-")).Times(2));
        for (const std::string& name : namesIn(dir.path())) {
            if (name.starts_with(save + ".left-")) {
                EXPECT_EQ(fs::status(dir / name).permissions(),
                          fs::perms::owner_read | fs::perms::owner_write);
            }
        }
    }
    // With the keeper gone, opening the store merges both leftover files by time: speed goes from
    // 24 to 48 to 30, "frame" comes from the first copy alone, and the second's removal takes
    // "hint" away.
    SaveStore next(dir.path());
    EXPECT_EQ(next.getInt("speed"), 30);
    EXPECT_EQ(next.getInt("frame"), 1);
    EXPECT_FALSE(next.has("hint"));
    countStart(next);

    // The leftover files may go only once their changes are in the save, which the flush in
    // `countStart` saw to; the fresh store below confirms it.
    EXPECT_THAT(namesIn(dir.path()), testing::UnorderedElementsAre(save, save + ".lock"));
    const SaveStore later(dir.path());
    EXPECT_EQ(later.getInt("speed"), 30);
    EXPECT_EQ(later.getInt("frame"), 1);
    EXPECT_FALSE(later.has("hint"));
    EXPECT_EQ(later.getInt("AppOpens"), 1);
}

TEST(SaveStore, ASaveRemovesTheDraftsOfProcessesThatHaveGone)
{
    const test::TempDir dir;
    const std::string save = SaveStore::FILE_NAME;
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        _exit(EXIT_SUCCESS);
    // Until it is waited for, an ended child remains as a zombie whose process number still
    // exists, and its draft would seem to belong to a running process.
    waitpid(gone, nullptr, 0);
    const pid_t running = idleProcess();
    ASSERT_GE(running, 0);

    // To be removed: the draft of a process that has ended, and one that names no process.
    const std::vector<std::string> left{save + ".draft-" + std::to_string(gone), save + ".draft"};
    // To be kept: the draft of a running process, a damaged save set aside, the draft of another
    // file, and a name whose ending is not a plain number.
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
    // Only now, because the process had to be alive while the store above decided whose drafts to
    // remove.
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);

    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {save, save + ".lock"});
    EXPECT_THAT(namesIn(dir.path()), testing::UnorderedElementsAreArray(expected));
}

TEST(SaveStore, WhatIsMadeOnceUnderTheLockIsMadeOnce)
{
    constexpr int COPIES = 6;
    const test::TempDir dir;
    // Three pipes steer the copies: each reports on the first that it has opened the save, closing
    // the second releases them all together, and the third carries their answers back.
    test::Pipe opened = test::openPipe();
    test::Pipe go = test::openPipe();
    test::Pipe told = test::openPipe();
    std::vector<pid_t> copies;
    for (int copy = 0; copy < COPIES; ++copy) {
        copies.push_back(fork());
        ASSERT_GE(copies.back(), 0);
        if (copies.back() == 0) {
            // The child inherits this writing end too; while any process holds it open, no read on
            // the pipe would see its end and the copies would wait for ever.
            close(go.write.release());
            // All of them have read the save before any claims, as copies that start together have.
            SaveStore store(dir.path());
            char nothing = 0;
            // Nothing is ever written to `go`, so the read returns 0 once the last writing end is
            // closed; that is the starting signal.
            if (write(opened.write.number(), "!", 1) != 1 || read(go.read.number(), &nothing, 1) != 0)
                _exit(EXIT_FAILURE);
            std::string identity;
            int slot = 0;
            // The function has to see the save as it is under the lock, not as this copy first
            // read it. The first copy in finds nothing and makes the identity and "map1"; the next
            // sees both, keeps the identity and takes "map2", and so on up to "map6".
            const bool written = store.update([&](SaveStore& now) {
                if (!now.has("identity"))
                    now.set("identity", "made by " + std::to_string(copy));
                identity = now.getText("identity").value_or("");
                while (now.has("map" + std::to_string(++slot)))
                    ;
                now.set("map" + std::to_string(slot), copy);
            });
            // For example "1 made by 3 2": written, the identity of three words, then the slot.
            // The `d` makes the bool a digit, which the stream extraction below reads as a number.
            const std::string answer = fmt::format("{:d} {} {}\n", written, identity, slot);
            // A pipe takes a write this short in one piece, so lines from different copies do not
            // mix.
            _exit(write(told.write.number(), answer.data(), answer.size()) == std::ssize(answer)
                      ? EXIT_SUCCESS
                      : EXIT_FAILURE);
        }
    }
    close(opened.write.release());
    // The reading loop below ends when every writing end is closed, so the parent must give up its
    // own.
    close(told.write.release());
    for (int copy = 0; copy < COPIES; ++copy) {
        char signal = 0;
        // Waits for one byte per copy, so all of them have an outdated view of the save before the
        // first may claim anything.
        ASSERT_EQ(read(opened.read.number(), &signal, 1), 1);
    }
    close(go.write.release());
    for (const pid_t copy : copies)
        EXPECT_TRUE(endsWell(copy));
    std::string answers;
    std::array<char, 256> block{};
    for (ssize_t got = 0; (got = read(told.read.number(), block.data(), block.size())) > 0;)
        answers.append(block.data(), static_cast<std::size_t>(got));

    const SaveStore later(dir.path());
    const std::string identity = later.getText("identity").value_or("none");
    std::istringstream lines(answers);
    std::set<int> slots;
    for (std::string line; std::getline(lines, line);) {
        int written = 0;
        std::string made, by;
        int maker = 0, slot = 0;
        std::istringstream(line) >> written >> made >> by >> maker >> slot;
        EXPECT_EQ(written, 1) << line;
        EXPECT_EQ(fmt::format("{} {} {}", made, by, maker), identity) << "each took the one identity";
        // `insert` reports false for a number already in the set, which would mean that two copies
        // claimed the same slot.
        EXPECT_TRUE(slots.insert(slot).second) << "no two took slot " << slot;
        EXPECT_TRUE(later.has("map" + std::to_string(slot)));
    }
    // Also fails if a copy's answer is missing, as the loop above checks only the lines that
    // arrived.
    EXPECT_EQ(slots.size(), static_cast<std::size_t>(COPIES));
}

TEST(SaveStore, WhatAnUpdateThatIsNotWrittenChangedIsNotKept)
{
    const test::TempDir dir;
    SaveStore copy(dir.path());
    // An ordinary change that waits for a flush; it must outlast the failed update, whose own
    // change is dropped.
    copy.set("speed", 48);
    {
        const LockKeeper keeper(dir.path());
        testing::internal::CaptureStderr();
        EXPECT_FALSE(copy.update([](SaveStore& now) { now.set("identity", "mine"); }));
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(copy.has("identity"));
    }
    EXPECT_TRUE(copy.flush());
    const SaveStore later(dir.path());
    EXPECT_EQ(later.getInt("speed"), 48) << "the copy's own changes wait for the next flush";
    EXPECT_FALSE(later.has("identity"));
}

TEST(SaveStore, AnUpdateThatIsWrittenLeavesNothingUnsaved)
{
    const test::TempDir dir;
    const std::string save = SaveStore::FILE_NAME;
    // Held in an optional so that the test can end the store at a chosen moment, while the lock is
    // still held and the output still captured.
    std::optional<SaveStore> copy(std::in_place, dir.path());
    ASSERT_TRUE(copy->update([](SaveStore& now) { now.set("identity", "mine"); }));
    const LockKeeper keeper(dir.path());
    testing::internal::CaptureStderr();
    // With nothing left to write, a flush needs no lock and succeeds although another holds it.
    EXPECT_TRUE(copy->flush()) << "all is saved";
    copy.reset();  // ends while another process keeps the lock
    // Silence shows that the ending store did not try for the lock in vain, and the listing below
    // that it left no file of changes.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(namesIn(dir.path()), testing::UnorderedElementsAre(save, save + ".lock"));
}

TEST(SaveStore, LivesInTheUsersDataFolder)
{
    setenv("HOME", "/home/someone", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(SaveStore::defaultFolder(), "/data/zorvanek");
    // A relative path is not used; the folder then falls back to the one under `HOME`.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(SaveStore::defaultFolder(), "/home/someone/.local/share/zorvanek");
}

}  // namespace
}  // namespace zorvanek

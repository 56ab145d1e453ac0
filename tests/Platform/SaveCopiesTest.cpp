// Copies of the game at one save, each in a process of its own, changing the same keys.
#include "Platform/SaveCopyProcess.h"
#include "Platform/SaveStore.h"
#include "Support/TempDir.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <thread>

namespace zorvanek {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::SaveCopyProcess;

/// Far beyond the tick of the clock by which a change is dated, so that of two changes this far apart the
/// later is later by that clock too.
constexpr auto TICKS_APART = 50ms;

/// A change of a key: the text that it is set to, or none for a removal.
using Change = std::optional<std::string>;

void make(SaveCopyProcess& copy, const std::string& key, const Change& change)
{
    if (change)
        copy.set(key, '"' + *change + '"');
    else
        copy.remove(key);
}

/// Moves the save's modification time away from now, as a folder on a host whose clock is off would.
void shiftFileTime(const fs::path& file, std::chrono::hours shift)
{
    const auto when = std::chrono::system_clock::now() + shift;
    const auto seconds = std::chrono::time_point_cast<std::chrono::seconds>(when);
    const timespec time{.tv_sec = seconds.time_since_epoch().count(),
                        .tv_nsec = std::chrono::nanoseconds(when - seconds).count()};
    const std::array times{time, time};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times.data(), 0), 0);
}

TEST(SaveCopies, TheLaterChangeOfAKeyWinsByItsOwnTime)
{
    constexpr auto DAY = std::chrono::hours(24);
    struct Case {
        const char* name;
        /// The first copy changes the key before the second does; otherwise after.
        bool firstIsEarlier;
        Change first;
        Change second;
        /// Another copy saves another key after both changes.
        bool thirdSaves = false;
        /// The save's modification time moves this far just before the first copy saves.
        std::chrono::hours fileShift{0};
    };
    const Case cases[]{
        {"a set after another copy saved its set", false, "Normal", "Fast", true},
        {"a removal after another copy saved its set", false, std::nullopt, "Fast", true},
        {"a set after another copy saved a removal", false, "Normal", std::nullopt, true},
        {"a set before another copy's", true, "Normal", "Fast"},
        {"a removal before another copy's set", true, std::nullopt, "Fast", true},
        {"a set after, the file a day ahead", false, "Normal", "Fast", false, DAY},
        {"a set after, the file a day behind", false, "Normal", "Fast", false, -DAY},
        {"a set before, the file a day ahead", true, "Normal", "Fast", false, DAY},
        {"a set before, the file a day behind", true, "Normal", "Fast", false, -DAY},
    };
    for (const Case& race : cases) {
        SCOPED_TRACE(race.name);
        const test::TempDir dir;
        {
            SaveStore seeded(dir.path());
            seeded.set("speed", std::string("Slow"));
            seeded.set("AppOpens", 1);
        }
        SaveCopyProcess first(dir.path());
        const auto secondChanges = [&] {
            SaveCopyProcess second(dir.path());
            make(second, "speed", race.second);
            ASSERT_TRUE(second.flush());
            ASSERT_TRUE(second.end());
        };
        if (race.firstIsEarlier) {
            make(first, "speed", race.first);
            std::this_thread::sleep_for(TICKS_APART);
            secondChanges();
        } else {
            secondChanges();
            std::this_thread::sleep_for(TICKS_APART);
            make(first, "speed", race.first);
        }
        if (race.thirdSaves) {
            SaveCopyProcess third(dir.path());
            third.set("campaign", "\"level 3\"");
            ASSERT_TRUE(third.flush());
            ASSERT_TRUE(third.end());
        }
        if (race.fileShift.count() != 0)
            shiftFileTime(dir / SaveStore::FILE_NAME, race.fileShift);
        ASSERT_TRUE(first.end());

        const Change& later = race.firstIsEarlier ? race.second : race.first;
        const SaveStore saved(dir.path());
        EXPECT_EQ(saved.getText("speed"), later);
        EXPECT_EQ(saved.getInt("AppOpens"), 1);
        if (race.thirdSaves) {
            EXPECT_EQ(saved.getText("campaign"), "level 3");
        }
    }
}

TEST(SaveCopies, ManyCopiesChangingKeysAtRandomLeaveEachKeysLastChange)
{
    constexpr int COPIES = 6;
    constexpr int KEYS = 8;
    constexpr int ROUNDS = 300;
    /// Changes are dated by the millisecond: two that are nearer than a few may be dated alike, and either
    /// may win.
    constexpr auto TICK = 5ms;
    constexpr auto LONGEST_PAUSE = 3ms;
    using Clock = std::chrono::steady_clock;
    struct Made {
        int copy;
        Change change;
        /// It was made between these.
        Clock::time_point from;
        Clock::time_point to;
    };
    enum class Act { SET, REMOVE, FLUSH, NOTHING };

    const test::TempDir dir;
    std::vector<std::unique_ptr<SaveCopyProcess>> copies;
    copies.reserve(COPIES);
    for (int copy = 0; copy < COPIES; ++copy)
        copies.push_back(std::make_unique<SaveCopyProcess>(dir.path()));
    constexpr unsigned SEED = 7;
    std::mt19937 dice(SEED);
    std::uniform_int_distribution<int> anyKey(0, KEYS - 1);
    std::discrete_distribution<int> anyAct{5, 2, 2, 1};
    std::uniform_int_distribution<int> pause(0, static_cast<int>(LONGEST_PAUSE.count()));
    std::map<std::string, std::vector<Made>> changes;
    int values = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        struct Step {
            Act act;
            std::string key;
            Change change;
        };
        std::vector<Step> steps;
        const Clock::time_point from = Clock::now();
        // Every copy gets its command before any answers, so that they act at once.
        for (const auto& copy : copies) {
            Step& step =
                steps.emplace_back(Step{static_cast<Act>(anyAct(dice)), "k" + std::to_string(anyKey(dice))});
            if (step.act == Act::SET) {
                step.change = "v" + std::to_string(++values);
                copy->send("set " + step.key + " \"" + *step.change + '"');
            } else if (step.act == Act::REMOVE) {
                // A removal of a key that the copy does not hold changes nothing.
                copy->send("get " + step.key);
                copy->send("remove " + step.key);
            } else if (step.act == Act::FLUSH) {
                copy->send("flush");
            }
        }
        std::vector<bool> changed(COPIES);
        for (int copy = 0; copy < COPIES; ++copy) {
            const Step& step = steps[copy];
            SaveCopyProcess& process = *copies[copy];
            if (step.act == Act::SET)
                changed[copy] = process.answer() == "ok";
            else if (step.act == Act::REMOVE) {
                const bool held = process.answer() != "null";
                changed[copy] = process.answer() == "ok" && held;
            } else if (step.act == Act::FLUSH) {
                EXPECT_THAT(process.answer(), testing::AnyOf("saved", "failed"));
            }
        }
        const Clock::time_point to = Clock::now();
        for (int copy = 0; copy < COPIES; ++copy)
            if (changed[copy])
                changes[steps[copy].key].push_back({copy, steps[copy].change, from, to});
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(dice)));
    }
    for (const auto& copy : copies)
        copy->closeInput();
    for (const auto& copy : copies)
        EXPECT_TRUE(copy->end());

    const SaveStore saved(dir.path());
    for (int key = 0; key < KEYS; ++key) {
        const std::string name = "k" + std::to_string(key);
        const std::vector<Made>& made = changes[name];
        // The last change of each copy, unless another copy changed the key a tick or more after it.
        const Clock::time_point latest =
            made.empty() ? Clock::time_point() : std::ranges::max(made, {}, &Made::from).from;
        std::vector<Change> lasts;
        for (int copy = 0; copy < COPIES; ++copy) {
            const auto last = std::ranges::find(made.rbegin(), made.rend(), copy, &Made::copy);
            if (last != made.rend() && latest - last->to < TICK)
                lasts.push_back(last->change);
        }
        if (lasts.empty())
            lasts.emplace_back();
        EXPECT_THAT(lasts, testing::Contains(saved.getText(name)))
            << name << " after " << made.size() << " changes";
    }
}

}  // namespace
}  // namespace zorvanek

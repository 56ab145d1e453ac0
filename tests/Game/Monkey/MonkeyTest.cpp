/*
 * Plays the whole game at random on several devices and fails if a screen stays unreached or the
 * run throws. Each errand starts from the main menu and ends in a few whims, and the Watch inside
 * the Monkey collects the screens seen on the way. First, errands are repeated until their screens
 * have been seen or the rounds run out; then the Monkey roams for as long as the environment asks.
 * One seed drives it all and is printed with a failure, beside the diary.
 */
#include "Game/Monkey/Monkey.h"
#include "Game/Monkey/Errands.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zorvanek::test {
namespace {

constexpr int WHIMS_AFTER_AN_ERRAND = 12;
constexpr int MOST_WHIMS_IN_A_ROMP = 120;
/// An errand can come to nothing because of what went before it, but not every time.
constexpr int ROUNDS_WITH_ONE_SAVE = 3;
constexpr int MOST_ROUNDS = 12;

// `family` selects the errands to run, and `name` ends up in the name of the test.
struct Device {
    const char* name;
    drive::Options options;
    Errand::Devices family;
};

long setting(const char* variable, long usual)
{
    const char* text = std::getenv(variable);
    // std::stol throws on text that does not begin with a number, an empty one included.
    return text ? std::stol(text) : usual;
}

class MonkeyRun : public testing::TestWithParam<Device> {
protected:
    MonkeyRun()
    {
        // Keeps pointers into the span, so the errands behind it must outlive the test.
        for (const Errand& errand : errands())
            if (errand.devices == Errand::Devices::All || errand.devices == GetParam().family)
                _errands.push_back(&errand);
    }

    void run(const Errand& errand, int whims)
    {
        // Whatever the last errand and its whims left open is closed first. Only Sidetracked is
        // caught below; any other exception ends the run.
        monkey.goHome();
        monkey.note(errand.name);
        try {
            errand.run(monkey);
        } catch (const Sidetracked&) {
            monkey.note("sidetracked");
        }
        monkey.romp(whims);
    }

    std::vector<std::string> unseenOf(const Errand& errand) const
    {
        std::vector<std::string> unseen = errand.screens;
        std::erase_if(unseen,
                      [&](const std::string& screen) { return monkey.watch().seen().contains(screen); });
        return unseen;
    }

    void visitEveryScreen()
    {
        for (int round = 0; round < MOST_ROUNDS; ++round) {
            std::ranges::shuffle(_errands, monkey.chance());
            for (const Errand* errand : _errands) {
                // An errand with nothing left to show is skipped, and so is one that lists no
                // screens.
                if (unseenOf(*errand).empty())
                    continue;
                // Rounds 0 to 2 share one save. From round 3 on, each errand still lacking a
                // screen starts as a new player, so earlier play cannot stand in its way.
                if (round >= ROUNDS_WITH_ONE_SAVE)
                    monkey.becomeSomebodyElse();
                run(*errand, WHIMS_AFTER_AN_ERRAND);
            }
        }
        for (const Errand* errand : _errands)
            EXPECT_THAT(unseenOf(*errand), testing::IsEmpty())
                << "never reached on the way to " << errand->name;
    }

    void roamUntil(long frames)
    {
        monkey.setDistracted(true);
        // Counts all frames since the start, not just those spent here, so the usual setting of 0
        // means no roaming. The last errand is finished even if it goes past the limit.
        while (monkey.framesRun() < frames)
            run(*monkey.chance().among(_errands), monkey.chance().below(MOST_WHIMS_IN_A_ROMP));
    }

    void expectNoScreenWithoutAnErrand() const
    {
        std::set<std::string> unknown = monkey.watch().screensSeen();
        // Goes through the errands of all devices, not only those of this one, so a screen counts
        // as known if any errand names it.
        for (const Errand& errand : errands())
            for (const std::string& screen : errand.screens)
                unknown.erase(screen);
        EXPECT_THAT(unknown, testing::IsEmpty()) << "add these to an errand";
    }

    // Has to stay above `monkey`, because members are initialised in the order of their
    // declaration.
    const long seed = setting("MONKEY_SEED", 1);
    Monkey monkey{GetParam().options, static_cast<unsigned>(seed)};

private:
    std::vector<const Errand*> _errands;
};

TEST_P(MonkeyRun, ReachesEveryScreenAndBreaksNone)
{
    try {
        monkey.waitFor("MainMenu", drive::Driver::PATIENCE_IN_FRAMES);
        monkey.romp(WHIMS_AFTER_AN_ERRAND);
        visitEveryScreen();
        roamUntil(setting("MONKEY_FRAMES", 0));
        monkey.goHome();
    } catch (const std::exception& fault) {
        ADD_FAILURE() << fault.what() << "\nwith seed " << seed << ", " << monkey.report();
    }
    // Stands outside the try block, so it also runs after a fault and reports on the screens seen
    // until then.
    expectNoScreenWithoutAnErrand();
    fmt::print("{} frames, {} kinds of screen\n", monkey.framesRun(), monkey.watch().screensSeen().size());
}

const std::vector<Device> DEVICES{
    {"Phone", {.resolution = "800x480"}, Errand::Devices::Android},
    {"Tablet", {.resolution = "1280x720"}, Errand::Devices::Android},
    {"iPad",
     {.resolution = "1024x768",
      .profile = "iPad_2",
      .services = true,
      .friends = {Outside::OPPONENT, "stranger"}},
     Errand::Devices::IOS},
};

// GoogleTest demands names that are unique and made of letters, digits or underscores, so each
// device's name has to be so too.
INSTANTIATE_TEST_SUITE_P(On, MonkeyRun, testing::ValuesIn(DEVICES),
                         [](const auto& device) { return device.param.name; });

}  // namespace
}  // namespace zorvanek::test

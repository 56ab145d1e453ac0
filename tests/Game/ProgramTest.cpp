// The two programs, run as a user runs them.

#include "Game/GameTest.h"
#include "Game/Main.h"
#include "Game/UI/Options/MainOptions.h"
#include "drive/StageSearch.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace zorvanek::test {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Some tests start the built programs through a shell with run() and judge them by exit status,
// output and files. The others use the game that GameTest launches inside the test process, where
// they can reach the save and the touches directly. Commands run inside the temporary folder, so
// relative paths such as "data" land there.
class ProgramTest : public GameTest {
protected:
    struct Outcome {
        bool succeeded;
        std::vector<std::string> output;
        std::vector<std::string> errors;
    };

    /// Runs a shell command in the test's folder, with no display and the programs on the path.
    Outcome run(const std::string& command, const std::string& input = "")
    {
        // Written even when there is no input, because the shell's redirection fails without the
        // file. The temporary stream closes at the end of this statement, so the text is on disk
        // before the command starts.
        std::ofstream(folder / "input") << input;
        // The parentheses make the redirections cover a whole list of commands, and a command can
        // watch its own "errors" file while it runs. The variables are set outside them, so a
        // command may override one for a single program, as the offscreen and alsa cases do.
        const std::string line =
            fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && export PATH='{}':$PATH "
                        "XDG_RUNTIME_DIR=$PWD SDL_AUDIODRIVER=dummy && ({}) <input >output 2>errors",
                        folder.path().string(), programs.string(), command);
        // The status is zero only if the shell ran and its last command ended with 0.
        const bool succeeded = std::system(line.c_str()) == 0;
        return {succeeded, linesOf("output"), linesOf("errors")};
    }

    // A file that does not exist gives an empty list, not an error.
    std::vector<std::string> linesOf(const char* name)
    {
        std::vector<std::string> lines;
        std::ifstream file(folder / name);
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    TempDir folder;
    // The link names the running test binary, so the programs are looked for in the folder that
    // holds it.
    std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay)
{
    for (const char* command : {"zorvanek --help", "zorvanek --version"}) {
        const Outcome outcome = run(command);
        EXPECT_TRUE(outcome.succeeded);
        // at() throws if nothing was printed, which fails the test instead of reading past the
        // end.
        EXPECT_THAT(outcome.output.at(0), HasSubstr("Zorvanek"));
    }
}

TEST_F(ProgramTest, WhatKeepsTheGameFromStartingIsSaidInOneLine)
{
    // Pairs a command with a text that its one line of errors must contain. The third relies on
    // run() having removed the display variables. The fourth names an offscreen driver to get past
    // that complaint, and runs a copy of the executable from a folder that holds nothing else.
    const std::pair<const char*, const char*> cases[]{
        {"zorvanek --nonsense", "--nonsense"},
        {"zorvanek --resolution wide", "wide"},
        {"zorvanek --data-dir data", "no display"},
        {"mkdir bin && cp $(command -v zorvanek) bin && SDL_VIDEODRIVER=offscreen bin/zorvanek --data-dir "
         "data --backend ''",
         "is missing"},
        {"zorvanek-drive --profile Toaster", "Toaster"},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = run(command);
        EXPECT_FALSE(outcome.succeeded) << command;
        EXPECT_THAT(outcome.errors, testing::ElementsAre(HasSubstr(complaint))) << command;
    }
}

TEST_F(ProgramTest, WithoutASoundCardTheGameSaysSoInItsOwnLineAlone)
{
    // The game runs in the background while the loop looks for the message up to 600 times, 0.1
    // seconds apart, so for about a minute. It is then killed, and the wait lets it end before its
    // errors are read.
    const Outcome outcome = run(
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa zorvanek --data-dir data --backend '' & "
        "for wait in $(seq 600); do grep -q 'without sound' errors && break; sleep 0.1; done; kill $!; wait");
    for (const std::string& line : outcome.errors)
        EXPECT_THAT(line, testing::StartsWith("zorvanek: "));
}

TEST_F(ProgramTest, TheDriverAnswersEveryLineAndOutlivesBadOnes)
{
    // The first eight commands are well formed and succeed. The last six fail, each in its own
    // way: an unknown command, a word for a number, an open quote, a bad touch phase, no text
    // field, and a text that does not appear.
    const Outcome outcome = run("zorvanek-drive --resolution 800x480 --data-dir data", R"(set "AppOpens" 41
set "a key" "two  words"
get "missing"
wait "100%"
get "AppOpens"
get "a key"
texts
shot "stage.png"
jump
frames "three"
tap "unclosed
touch 1 "hover" 2 3
type "nobody listens"
wait "Never shown"
)");
    ASSERT_TRUE(outcome.succeeded);
    // Stops here on a wrong count, since the lines below index the output without a check.
    ASSERT_EQ(outcome.output.size(), 14U);
    const auto answer = [&](int line) { return json::parse(outcome.output[line]); };
    for (int line = 0; line < 14; ++line)
        EXPECT_EQ(answer(line)["ok"], line < 8) << outcome.output[line];
    EXPECT_TRUE(answer(2).at("value").is_null());
    // The 41 was stored before the game got going. By the time "100%" shows, the game has counted
    // this opening and made it 42.
    EXPECT_EQ(answer(4)["value"], 42);
    EXPECT_EQ(answer(5)["value"], "two  words");
    EXPECT_THAT(outcome.output[6], HasSubstr(R"({"text":"100%","x":)"));
    EXPECT_EQ(Bitmap::load(folder / "stage.png").width(), 800);
}

TEST_F(ProgramTest, ASaveLockThatAnotherProcessKeepsFreezesNoWindow)
{
    // The keeper has the lock before the game starts and keeps it until it is killed. Where the game waited
    // for it, the driver would answer nothing before its time was up.
    const std::string lock = fmt::format("data/{}.lock", SaveStore::FILE_NAME);
    // The subshell locks descriptor 9 and then becomes the sleep, which inherits the descriptor
    // and so holds the lock until the kill. The loop ends when a trial lock is refused, which
    // shows that the keeper has it. The exit status of the driver is put aside in "ended", because
    // the kill would replace it; a timeout shows up there as a failure.
    const Outcome outcome =
        run(fmt::format("mkdir data && {{ (exec 9>{0} && flock 9 && exec sleep 600) & }}; keeper=$!; "
                        "for wait in $(seq 600); do flock -n {0} true || break; sleep 0.1; done; "
                        "timeout 120 zorvanek-drive --data-dir data; ended=$?; kill $keeper; exit $ended",
                        lock),
            "frames 30\nget \"AppOpens\"\n");
    EXPECT_TRUE(outcome.succeeded);
    ASSERT_EQ(outcome.output.size(), 2U);
    EXPECT_EQ(json::parse(outcome.output[1])["value"], 1);
    // Nothing is written without the lock: the end leaves the changes beside the save, and the next copy has
    // them.
    EXPECT_THAT(outcome.errors,
                testing::ElementsAre(HasSubstr("the changes are kept"), HasSubstr("wait in")));
    // The keeper has been killed by now, so this store can take up what the driver left behind.
    EXPECT_EQ(SaveStore(folder / "data").getInt("AppOpens"), 1);
}

TEST_F(ProgramTest, OnlyTheTwoSpeedsAndATrueOrFalseAreTakenFromTheSave)
{
    struct Stored {
        SaveStore::Value speed;
        SaveStore::Value animationsOn;
        int framerate;
        bool on;
    };
    // Just the integer 48 selects the fast speed and just a real false turns the animations off.
    // Zero, text, a fraction or a negative number falls back to normal speed with animations on.
    const Stored cases[]{
        {std::int64_t{48}, false, Main::ANIMATION_SPEED_FAST, false},
        {std::int64_t{24}, true, Main::ANIMATION_SPEED_NORMAL, true},
        {std::int64_t{0}, std::int64_t{0}, Main::ANIMATION_SPEED_NORMAL, true},
        {std::int64_t{30}, "false", Main::ANIMATION_SPEED_NORMAL, true},
        {std::int64_t{-48}, 0.0, Main::ANIMATION_SPEED_NORMAL, true},
        {48.5, true, Main::ANIMATION_SPEED_NORMAL, true},
        {"48", true, Main::ANIMATION_SPEED_NORMAL, true},
    };
    for (const Stored& stored : cases) {
        // Both values go in before the first frame, so the game finds them when it starts up.
        launch().save().set("AnimationSpeed", stored.speed);
        game().save().set("AnimationsOn", stored.animationsOn);
        game().frames(1);
        // The pointer difference is the row number of the case, for the failure message.
        EXPECT_EQ(Main::animationFramerate, stored.framerate) << &stored - cases;
        EXPECT_EQ(Main::sAnimationsOn, stored.on) << &stored - cases;
    }
}

TEST_F(ProgramTest, MinimisingStopsTheClockAndWritesUnflushedSettings)
{
    launch().frames(1);
    // Nothing here flushes the value; being minimised has to do it.
    game().save().set("AnimationSpeed", 48);
    game().game().setActive(false);
    game().frames(30);
    EXPECT_FALSE(game().shows("100%"));
    // A second store on the same folder reads what reached the disk, not what the running game
    // holds in memory.
    EXPECT_EQ(SaveStore(game().save().file().parent_path()).getInt("AnimationSpeed"), 48);

    game().game().setActive(true);
    // The loading goes on from where it stood, which shows that the 30 frames above were held back
    // by the pause alone.
    game().wait("100%");
}

TEST_F(ProgramTest, ATouchThatTheGameWasMinimisedInTapsNothingAndLeavesNoButtonPressed)
{
    launchToMenu({.resolution = PHONE});
    // Kept in a local because the iterator found below points into it.
    const std::vector<drive::Sighting> seen = drive::sightings();
    const auto options = std::ranges::find(seen, "Zorvanek_BTN_Options", &drive::Sighting::name);
    ASSERT_NE(options, seen.end());
    const Point middle = options->box.center();
    game().touch(0, TouchPhase::Began, middle);
    // One frame lets the button change to its pressed picture, so that its absence later means
    // something.
    game().frames(1);
    ASSERT_TRUE(game().shows("Zorvanek_BTN_Down"));

    game().game().setActive(false);
    game().frames(10);
    game().game().setActive(true);
    game().frames(1);
    EXPECT_FALSE(game().shows("Zorvanek_BTN_Down"));
    // The platform may still report the end on return.
    game().touch(0, TouchPhase::Ended, middle);
    // Gives the options time to open if the late end of the touch counted as a tap.
    game().frames(30);
    EXPECT_EQ(game().find<MainOptions>(), nullptr);
}

}  // namespace
}  // namespace zorvanek::test

/*
 * Plays through the main menu and the windows it opens: options, credits, achievements and the way
 * into online play. Much of it is about timing, such as taps during a fade, answers that arrive
 * after the player has left, and menus or loaders that overlap. Helpers find things by the name
 * under which they are drawn, so a position is known only while the thing shows. Tests that need
 * an answer to be outstanding tap without running a frame, and then run frames to let it arrive.
 */
#include "Engine/Controls/ScrollContainer.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/TexturePage.h"
#include "Game/GameTest.h"
#include "Game/Main.h"
#include "Game/UI/Options/MainOptions.h"
#include "Game/Utils/Loader.h"
#include "Support/ServerProcess.h"

namespace zorvanek::test {
namespace {

constexpr const char* OPTIONS = "Zorvanek_BTN_Options";
constexpr const char* ACHIEVEMENTS = "Zorvanek_BTN_Achivements";
constexpr const char* CLOSE = "Zorvanek_BTN_X";
constexpr const char* NO_INTERNET = "Please connect to the internet";
constexpr const char* UNAVAILABLE = "Online is currently unavailable";

class Menu : public GameTest {
protected:
    Main& main() { return game().game().main(); }

    // Counts down nth on matching names only. For nth = 1 the first match lowers it to 0 and the
    // second is returned. Throws if there are too few matches, which fails the test.
    static Point placeOf(std::string_view name, int nth = 0)
    {
        for (const drive::Sighting& sighting : drive::sightings())
            if (sighting.name == name && nth-- == 0)
                return sighting.box.center();
        throw std::runtime_error(std::string(name) + " does not show");
    }

    static auto countOf(std::string_view name)
    {
        return std::ranges::count(drive::sightings(), name, &drive::Sighting::name);
    }

    /// Without a frame, so that no request can be answered meanwhile.
    void tapAtOnce(std::string_view name)
    {
        const Point place = placeOf(name);
        game().touch(0, TouchPhase::Began, place);
        game().touch(0, TouchPhase::Ended, place);
    }

    // Drops the knob at a share of its travel, with 0.5 at the middle of the stage. A share of 0.7
    // lands 0.2 of the travel to the right, and 0.35 lands 0.15 to the left.
    void slide(int slider, double share)
    {
        const Point knob = placeOf("SliderKnob", slider);
        const double travel = 3 * StageMetrics::wTenPercent - 30 * StageMetrics::HD_Multiplyer;
        game().drag(knob, {StageMetrics::stageCenter.x + (share - 0.5) * travel, knob.y});
    }
};

// Tests written with TEST_P on this class run once for each resolution listed below; those on Menu
// run once.
class MenuOnEveryLayout : public Menu, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, MenuOnEveryLayout, testing::Values("800x480", "1280x720", "1920x1080"));

TEST_P(MenuOnEveryLayout, SettingsOutliveARestartAndTheListsReachTheirEnds)
{
    launchToMenu({.resolution = GetParam()}).tap(OPTIONS);
    game().tap("Normal");
    // Both volume sliders start at full.
    EXPECT_EQ(countOf("100%"), 2);
    slide(0, 0.7);
    slide(1, 0.35);
    game().tap("CheckBoxDown");
    game().tap(placeOf("Fast"));  // inert while animations are off

    // Starts again on the same save. "Fast" must still be there: had the tap on it worked while
    // animations were off, it would have gone back to "Normal", as it does further down.
    launchToMenu({.resolution = GetParam()}).tap(OPTIONS);
    for (const char* shown : {"70%", "35%", "Fast", "CheckBoxUp"})
        EXPECT_NO_THROW(game().wait(shown)) << shown;
    EXPECT_FALSE(Main::sAnimationsOn);
    EXPECT_EQ(Main::animationFramerate, Main::ANIMATION_SPEED_FAST);
    game().tap("CheckBoxUp");
    game().tap("Fast");
    EXPECT_EQ(Main::animationFramerate, Main::ANIMATION_SPEED_NORMAL);

    // First makes sure that the entry is out of sight, so that finding it proves the scrolling,
    // then turns the wheel by one step per check until it shows.
    const auto scrollTo = [&](const char* end) {
        EXPECT_FALSE(game().shows(end));
        game().runUntil(
            [&] {
                game().game().stage().wheel(StageMetrics::stageCenter, {0, 1});
                return game().shows(end);
            },
            end);
    };
    game().tap("Credits");
    game().waitUntilGone("Music Volume");
    scrollTo("Splash_Tavimor");
    game().tap(CLOSE);

    game().tap(ACHIEVEMENTS);
    game().wait("Knowledge is Power");
    scrollTo("Deadly");
    game().tap(CLOSE);
    game().waitUntilGone("Achievements");
}

TEST_F(Menu, ATapDuringTheFadeInChangesNeitherTheSettingNorItsBox)
{
    launchToMenu().tap(OPTIONS);
    game().frames(3);
    // Guards the premise: three frames in, the window must still be fading, or the taps below
    // would prove nothing.
    ASSERT_FALSE(game().find<MainOptions>()->alive());
    tapAtOnce("CheckBoxDown");
    tapAtOnce("Normal");
    tapAtOnce(CLOSE);
    // Long enough for the fade to finish. The boxes still showing afterwards means that the tap on
    // the close button was ignored too.
    game().frames(40);
    EXPECT_TRUE(Main::sAnimationsOn);
    EXPECT_TRUE(game().shows("CheckBoxDown"));
    EXPECT_TRUE(game().shows("Normal"));
}

TEST_F(Menu, OnlinePlayWithoutAServerShowsOnePanel)
{
    launchToMenu().tap("Multiplayer");
    tapAtOnce("Online Play");
    // Two taps leave two requests open, and the explicit check below adds a third. Together they
    // may raise one panel.
    tapAtOnce("Online Play");
    game().wait(NO_INTERNET);
    main().checkInternetConnectivity(true);
    game().frames(30);
    EXPECT_EQ(countOf(NO_INTERNET), 1);
    game().tap("OK");
    game().waitUntilGone(NO_INTERNET);

    game().tap("Multiplayer");
    EXPECT_FALSE(game().shows("Online Play"));
}

TEST_F(Menu, OnlinePlayNeedsASignedInPlayer)
{
    ServerProcess server;
    // The device has a game platform but no signed-in player, which gets its own message even
    // though the server can be reached.
    launchToMenu({.backend = server.url(), .profile = "iPad_2"}).tap("Multiplayer");
    game().tap("Online Play");
    game().wait("Please connect to Game \nCenter to play online.");

    server.stop();  // for the login at start
    launchToMenu({.backend = server.url()}).tap("Multiplayer");
    // Back up before the tap, so the connection is fine and only the login from the start is
    // missing. That has to read as unavailable.
    server.start();
    game().tap("Online Play");
    game().wait(UNAVAILABLE);
}

TEST_P(MenuOnEveryLayout, WhereTheServerOnThisMachineCannotBeHadOnlineIsUnavailableRatherThanTheInternet)
{
    launchToMenu({.resolution = GetParam(), .ownServer = [] { return std::string(); }}).tap("Multiplayer");
    game().tap("Online Play");
    game().wait(UNAVAILABLE);
    EXPECT_FALSE(game().shows(NO_INTERNET));
}

TEST_F(Menu, OnlinePlayWaitsForTheSearchForTheServerOnThisMachine)
{
    ServerProcess server;
    // What the search finds, and what the tap that came before its answer then opens.
    const std::vector<std::pair<std::string, const char*>> outcomes{{server.url(), "victories"},
                                                                    {"", UNAVAILABLE}};
    // Empty while the search is still going on; once assigned, it holds the answer. The game reads
    // it through the reference captured below, so the test can answer in the middle of a run.
    std::optional<std::string> found;
    for (const auto& [address, opened] : outcomes) {
        SCOPED_TRACE(opened);
        found.reset();
        launchToMenu({.ownServer = [&found] { return found; }}).tap("Multiplayer");
        game().tap("Online Play");
        // Time for a hasty verdict to appear: neither a refusal nor the loading screen may show
        // while the search is open.
        game().frames(90);
        EXPECT_FALSE(game().shows(UNAVAILABLE));
        EXPECT_FALSE(game().shows("Loading Online Data"));

        found = address;
        // No second tap is made, so the one from before the answer must have been remembered.
        game().wait(opened);
        EXPECT_FALSE(game().shows(NO_INTERNET));
    }
}

TEST_F(Menu, ALateAnswerOpensNothingOnceThePlayerHasMovedOn)
{
    launchToMenu().tap("Multiplayer");
    tapAtOnce("Online Play");
    // Opens the options before a frame can deliver the answer, which must then be dropped.
    tapAtOnce(OPTIONS);
    game().frames(5);
    EXPECT_FALSE(game().shows(NO_INTERNET));
    game().tap(CLOSE);
    game().waitUntilGone("Music Volume");

    tapAtOnce("Online Play");
    // This time the menu itself is replaced. The new one must not inherit the answer that the old
    // one asked for.
    game().find<MainMenu>()->startFadeOut();
    main().openMainMenu();
    game().frames(5);
    EXPECT_FALSE(game().shows(NO_INTERNET));
}

TEST_F(Menu, AMenuThatDiesLeavesItsSuccessorAlone)
{
    launchToMenu().find<MainMenu>()->startFadeOut();
    game().frames(3);
    // The old menu is still fading here. The second call must not add another menu, and when the
    // old one dies it must not take the new one with it.
    main().openMainMenu();
    main().openMainMenu();
    game().frames(40);
    EXPECT_EQ(countOf("Single Player"), 1);
}

TEST_F(Menu, ThereIsOneGameLoaderAndItAlwaysGoes)
{
    launchToMenu();
    main().createGameLoader();
    game().frames(5);
    main().createGameLoader();
    game().frames(5);
    EXPECT_EQ(countOf("Loading Game Data"), 1);
    main().removeGameLoader();
    // Removing twice has to be harmless.
    main().removeGameLoader();
    game().frames(20);
    EXPECT_EQ(game().find<Loader>(), nullptr);
}

TEST_F(Menu, VisitsLeaveNothingBehind)
{
    const auto look = [&] {
        DrawList list;  // texts get their textures when they are first drawn
        game().game().stage().draw(list);
    };
    // One round through the menu's windows, one frame per tap, ending with a new menu so that the
    // next round starts from the same state. Returns the live nodes and texture bytes left at that
    // point.
    const auto visitAll = [&] {
        for (const char* button :
             {OPTIONS, "Credits", CLOSE, ACHIEVEMENTS, CLOSE, "Multiplayer", "Online Play", "OK"}) {
            tapAtOnce(button);
            game().frames(1);
            look();
        }
        game().find<MainMenu>()->startFadeOut();
        main().openMainMenu();
        game().frames(1);
        look();
        return std::pair(Node::liveCount(), TexturePage::totalBytes());
    };
    // On a phone windows open and close without a fade, so one frame between taps is enough.
    launchToMenu({.resolution = PHONE});
    // The first round creates what is kept for good, so it gives the baseline. Three more must
    // match it exactly, as even one node left over per visit would show.
    const auto before = visitAll();
    for (int visit = 1; visit < 4; ++visit)
        ASSERT_EQ(visitAll(), before);
}

}  // namespace
}  // namespace zorvanek::test

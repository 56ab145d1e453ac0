/*
 * Watches the start of the game from the loader through the splashes to the title, and what
 * happens around it: the moving backdrop, the calls to device services and the request for a
 * rating. Most checks sample the scene frame by frame, or read the list of service calls that the
 * game left behind. The rating test counts launches, so there the order of the starts is what
 * matters.
 */
#include "Game/GameTest.h"
#include "Game/UI/Menu/MainMenu.h"
#include "Game/UI/Menu/Title.h"
#include "Game/bg/BackgroundManager.h"
#include "Game/bg/BackgroundShift.h"

#include <set>

namespace zorvanek::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

using StartUp = GameTest;

TEST_F(StartUp, LoaderThenSplashesThenTheTitle)
{
    auto& game = launch();
    game.wait("100%");
    EXPECT_EQ(game.texts().size(), 2U) << "the percentage and a tip";

    std::vector<std::string> seen;
    int frames = 0;
    // The limit of 400 frames ends the loop if the menu never comes.
    for (; !game.find<MainMenu>() && frames < 400; ++frames) {
        for (const char* splash : {"Splash_KXG", "Splash_Tavimor"})
            if (game.shows(splash) && (seen.empty() || seen.back() != splash))
                seen.emplace_back(splash);
        // Presses on even frames and releases on odd ones, so the player taps all the way through.
        game.touch(0, frames % 2 ? TouchPhase::Ended : TouchPhase::Began, StageMetrics::stageCenter);
        game.frames(1);
    }
    EXPECT_THAT(seen, testing::ElementsAre("Splash_KXG", "Splash_Tavimor"));
    EXPECT_NEAR(frames, 9.65 * FRAMES_PER_SECOND, 1) << "taps must not skip anything";
    EXPECT_FALSE(game.shows("100%"));

    game.wait("Title_Symbol");
    for (const char letter : std::string("Zorvnek"))
        EXPECT_TRUE(game.shows(std::string("Title_") + letter)) << letter;
}

TEST_F(StartUp, TheBackdropKeepsChangingWithoutGrowingOrStraying)
{
    auto& game = launchToMenu();
    const Node& background = *game.find<BackgroundManager>();
    const Node& title = *game.find<Title>();
    // A box without size at the title's first position. Joining each later position makes it the
    // bounds of the title's whole path.
    Rect titlePath(title.position(), {});
    std::set<Color> colours;
    std::set<std::size_t> sizes;
    std::set<bool> particleShown;
    for (int frame = 0; frame < 3000; ++frame) {
        game.frames(1);
        sizes.insert(background.children().size());
        colours.insert(background.children().front()->tint());
        particleShown.insert(background.children().back()->alpha() > 0.05);
        titlePath = titlePath.united({title.position(), {}});
    }
    // Both counts have to occur and no other may, so the backdrop neither grows nor loses parts
    // over 3000 frames.
    EXPECT_THAT(sizes, testing::ElementsAre(55, 56));
    EXPECT_GT(colours.size(), 2U);
    // Two entries mean that the last child was seen both visible and nearly transparent.
    EXPECT_EQ(particleShown.size(), 2U);
    // The title must move, but by no more than 51 units in either direction.
    EXPECT_THAT(std::max(titlePath.width, titlePath.height),
                testing::AllOf(testing::Gt(10), testing::Le(51)));

    // Comes last, once the references into the first run's scene are no longer needed.
    EXPECT_EQ(launchToMenu({.resolution = PHONE}).find<BackgroundManager>()->children().size(), 50U);
}

TEST_F(StartUp, SetsUpTheDevicesServices)
{
    auto& game = launchToMenu({.services = true});
    game.tap("Zorvanek_BTN_Options");
    game.tap("Credits");
    EXPECT_THAT(
        game.services().calls,
        IsSupersetOf({"analytics.start 2.6.9", "analytics.logEvent Main Menu", "analytics.logEvent Credits",
                      "sharing.setUpFacebook", "sharing.reportInstallToFacebook", "rating.resetConditions"}));
    EXPECT_THAT(game.services().calls, testing::Not(Contains("silentSwitch.obey")));

    EXPECT_THAT(launchToMenu({.profile = "iPad_2", .services = true}).services().calls,
                Contains("silentSwitch.obey"));
}

TEST_F(StartUp, TheThirdStartAsksForARating)
{
    // Each call is a start of its own and so moves the count on.
    const auto nextStartAsks = [&](bool services = true) {
        return launchToMenu({.resolution = PHONE, .services = services}).shows("Are you enjoying the game?");
    };
    // Counts as one start behind us: the next is the second and stays quiet, the one after is the
    // third and asks.
    launch().save().set("AppOpens", 1);
    EXPECT_FALSE(nextStartAsks());
    ASSERT_TRUE(nextStartAsks());
    game().tap("Yes");
    ASSERT_THAT(game().services().calls, Contains("rating.show Rate This App"));
    game().services().answerRatingDialog(StoreRating::Choice::Later);
    // "Later" starts the count again, and the zero must already be on disk.
    EXPECT_EQ(SaveStore(game().save().file().parent_path()).getInt("AppOpens"), 0);

    game().save().set("AppOpens", 2);
    ASSERT_TRUE(nextStartAsks());
    game().tap("No");
    // No rating dialog was opened, so there is nothing to answer.
    EXPECT_FALSE(game().services().answerRatingDialog);
    EXPECT_FALSE(nextStartAsks());

    game().save().set("AppOpens", 2);
    EXPECT_FALSE(nextStartAsks(false)) << "a desktop has no store to send the player to";
}

}  // namespace
}  // namespace zorvanek::test

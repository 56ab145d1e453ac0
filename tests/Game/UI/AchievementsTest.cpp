/*
 * Drives the game through launches and taps to check when achievements are earned, how they are
 * stored and where their cards appear. The tests feed the tracker by hand and then look at its own
 * answers, at a second store opened on the same folder, or at the children of plain nodes
 * registered as hosts. A launch has to come first, since the tracker is reached through
 * MainStatics. Saved keys live on from one launch to the next within a test, which the totals test
 * relies on and the window test has to undo.
 */
#include "Game/UI/Achievements/Achievements.h"

#include "Game/GameTest.h"
#include "Game/Main.h"
#include "Game/OnlinePlay/Match/OnlineOverlays.h"
#include "Game/UI/Achievements/AchievementPopUp.h"

namespace zorvanek::test {
namespace {

using Statistic = Achievements::Statistic;
using Kind = AchievementHost::Kind;

class AchievementsTest : public GameTest {
protected:
    // Looked up afresh on each call, so that no test holds a reference from one launch into the
    // next.
    static Achievements& tracker() { return *MainStatics::achievements; }

    // An otherwise empty node plays the screen, so that its children are just the cards the
    // tracker puts there. It hangs below Main, so call this after a launch.
    Node& addHost(Kind kind)
    {
        Node& screen = game().game().main().add();
        tracker().registerHost(kind, screen);
        return screen;
    }

    // Numbers come out in ascending order, which the ordered matchers below depend on.
    static std::vector<int> earned()
    {
        std::vector<int> numbers;
        for (int number = 0; number < ACHIEVEMENT_COUNT; ++number)
            if (tracker().isComplete(static_cast<Achievement>(number)))
                numbers.push_back(number);
        return numbers;
    }
};

TEST_F(AchievementsTest, EachIsEarnedAloneAndIsOnDiskAtOnce)
{
    launch().frames(1);
    std::vector<int> expected;
    for (int number = 0; number < ACHIEVEMENT_COUNT; ++number) {
        // Checked before each step, so an achievement that also brought another one along would
        // fail the next round.
        ASSERT_EQ(earned(), expected);
        tracker().updateAchievementProgress(static_cast<Achievement>(number));
        expected.push_back(number);
        // A new store and a new tracker read the folder again, so the answer cannot come from the
        // running game's memory.
        SaveStore onDisk(game().save().file().parent_path());
        EXPECT_TRUE(Achievements(onDisk).isComplete(static_cast<Achievement>(number)));
    }
}

TEST_F(AchievementsTest, TotalsAddUpAcrossRunsAndNeverOverflow)
{
    launch().frames(1);
    tracker().updatePlayerStatistics(Statistic::CREATING, 60);
    launch().frames(1);
    // 60 from the first run and 39 from this one make 99, which must still earn nothing. The next
    // single cell brings the total to 100.
    tracker().updatePlayerStatistics(Statistic::CREATING, 39);
    EXPECT_THAT(earned(), testing::IsEmpty());
    tracker().updatePlayerStatistics(Statistic::CREATING, 1);
    tracker().updatePlayerStatistics(Statistic::DESTROYING, 1000);
    EXPECT_THAT(earned(), testing::ElementsAre(26, 32, 33, 34));

    // Starts at the limit of int, where a plain addition of 5 would be signed overflow. The sum
    // has to stay at INT_MAX and still count as a high total.
    game().save().set("count_Create_Cells", INT_MAX);
    tracker().updatePlayerStatistics(Statistic::CREATING, 5);
    EXPECT_EQ(game().save().getInt("count_Create_Cells"), INT_MAX);
    EXPECT_THAT(earned(), testing::Contains(31));
}

TEST_F(AchievementsTest, ACardShowsOnceOnTheFirstOpenHost)
{
    launchToMenu();
    Node& campaign = addHost(Kind::Campaign);
    Node& victory = addHost(Kind::VictoryScreen);
    Node& online = addHost(Kind::OnlineGameManager);

    tracker().updateAchievementProgress(Achievement::TIE_GAME);
    // The repeated report must not add a second card, hence the single child below.
    tracker().updateAchievementProgress(Achievement::TIE_GAME);
    // The campaign host was registered earlier, yet the card goes to the victory screen: the order
    // of registration does not decide.
    ASSERT_EQ(victory.children().size(), 1U);
    // Moves the host after it received its card. The bounds expected below are in stage
    // coordinates, ending at x = 256 + 768 = 1024 and y = 144, so the card must not be carried
    // along.
    victory.setPosition(StageMetrics::stageCenter);
    game().frames(3 * FRAMES_PER_SECOND);
    EXPECT_TRUE(game().shows("Equal & Opposite"));
    EXPECT_EQ(game().find<AchievementPopUp>()->stageBounds(), Rect(256, 0, 768, 144))
        << "clear of the menu's buttons along the bottom";

    victory.dispose();  // in mid-show
    tracker().updatePlayerStatistics(Statistic::CREATING, 1000);
    // With the victory screen gone the campaign is next in line, ahead of the online host.
    EXPECT_EQ(campaign.children().size(), 2U);
    EXPECT_TRUE(online.children().empty());

    game().frames(3 * FRAMES_PER_SECOND);
    game().tap(StageMetrics::tenths(5, 9.25));
    EXPECT_TRUE(game().shows("Local Play")) << "the card kept a tap from the button beneath it";
    game().frames(2 * FRAMES_PER_SECOND);
    // Cards remove themselves from their host when their time is up.
    EXPECT_TRUE(campaign.children().empty());
}

// Runs six rounds, three windows at two resolutions. In each the achievement is earned while the
// window is open, and the card may appear only after the window has closed.
TEST_F(AchievementsTest, ACardWaitsUnderEveryWindowAndThenCoversNothingThatCanBeTapped)
{
    struct Window {
        const char* name;
        std::function<void()> open;
        const char* close;
        // False where closing the window leads back to a match, whose board may leave no free
        // space. The overlap check is then skipped.
        bool roomBeside = true;
    };
    const Window windows[]{
        {"the level window", [this] { game().tap("1"); }, "Zorvanek_BTN_X"},
        {"the credits", [this] { game().game().main().openCredits(); }, "Zorvanek_BTN_X"},
        {"How to Play",
         [this] {
             game().tap("1");
             game().tap("Start");
             game().tap("Zorvanek_BTN_Help");
         },
         "Zorvanek_BTN_X", false},
    };
    // Only sightings with these names count as controls; a card may lie over anything else.
    const std::vector<std::string_view> CONTROLS{"Zorvanek_BTN_X",       "Zorvanek_BTN_Help",
                                                 "Zorvanek_BTN_Options", "Zorvanek_BTN_Back",
                                                 "Zorvanek_BTN_Undo",    "Zoom"};
    const AchievementInfo& card = achievementInfo(Achievement::TIE_GAME);
    for (const char* resolution : {PHONE, TABLET}) {
        for (const Window& window : windows) {
            SCOPED_TRACE(testing::Message() << window.name << " at " << resolution);
            // The save outlasts the launch, so without this removal the achievement would already
            // be earned from the second round on and no card would come.
            launchToMenu({.resolution = resolution}).save().remove(card.saveKey);
            game().tap("Single Player");
            window.open();
            game().frames(FRAMES_PER_SECOND);
            tracker().updateAchievementProgress(Achievement::TIE_GAME);
            game().frames(2 * FRAMES_PER_SECOND);
            EXPECT_FALSE(game().shows(card.title)) << "under the window";

            game().tap(window.close);
            game().frames(2 * FRAMES_PER_SECOND);
            ASSERT_TRUE(game().shows(card.title));
            // Beside a match's board there may be no room for it.
            if (!window.roomBeside)
                continue;
            const Rect shown = game().find<AchievementPopUp>()->stageBounds();
            for (const drive::Sighting& seen : drive::sightings()) {
                const bool control = std::ranges::find(CONTROLS, seen.name) != CONTROLS.end();
                // Fails only if all three hold: it is a listed control, a tap can reach some point
                // of it, and the card overlaps its box.
                EXPECT_FALSE(control && drive::reachablePoint(seen) && shown.overlaps(seen.box))
                    << std::string(seen.name);
            }
        }
    }
}

TEST_F(AchievementsTest, AnOnlineVictoryLeavesTheCardsThatItEarnsAsItOpensToTheMatch)
{
    launchToMenu();
    Node& match = addHost(Kind::OnlineGameManager);
    auto& victory = match.add<OnlineVictoryScreen>(Verdict{.domination = true}, [] {});
    EXPECT_EQ(match.children().size(), 3U) << "the overlay and the cards for the tie and the domination";
    EXPECT_EQ(drive::findNode<AchievementPopUp>(victory), nullptr);
}

TEST_F(AchievementsTest, TheListGreysWhatIsNotEarned)
{
    // Written before the menu is reached. The stored progress alone has to light number 1, as the
    // tracker is never told of it.
    launch().save().set("progress_5_1_EASY", 100);
    reachMenu().tap("Zorvanek_BTN_Achivements");
    game().wait("Outmanned");
    std::vector<double> expected(ACHIEVEMENT_COUNT, 0.5);
    expected[1] = 1;
    std::vector<double> alphas;
    // Takes the siblings of one card as the whole list. Comparing complete vectors also checks
    // that there is one entry per achievement, in the order of their numbers.
    for (const auto& card : game().find<AchievementPopUp>()->parent()->children())
        alphas.push_back(card->alpha());
    EXPECT_EQ(alphas, expected);
}

TEST_F(AchievementsTest, OnIOSTheyGoToTheGamePlatform)
{
    launchToMenu({.profile = "iPad_2", .services = true});
    // Signs in before the achievement is earned, so that the platform can take the report.
    MainStatics::services->gamePlatform->authenticate(Owner(), [](bool) {});
    const Node& editor = addHost(Kind::MapEditor);
    tracker().updateAchievementProgress(Achievement::CREATE_MAP_1);
    game().tap("Zorvanek_BTN_GameCenter");
    // The platform shows its own notice, so the registered host must get no card.
    EXPECT_TRUE(editor.children().empty());
    EXPECT_THAT(game().services().calls, testing::IsSupersetOf({"gamePlatform.reportAchievement Create_Map_1",
                                                                "gamePlatform.showAchievements"}));
}

}  // namespace
}  // namespace zorvanek::test

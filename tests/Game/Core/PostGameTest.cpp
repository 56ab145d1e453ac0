/*
 * Checks the statistics after a match: shares and tallies, the pie, the graph, the replay, sharing
 * and the reported result. Most tests set up a board with known counts, forfeit at once and read
 * the numbers back from texts and bar lengths. Bars and percentages grow from zero on each page,
 * so frames have to pass before their final values are read. The graph is fed made-up scores
 * directly, which allows long matches without playing them.
 */
#include "Game/Core/PostGame/PostGame.h"

#include "Game/Core/LocalMatchTest.h"
#include "Game/Core/PostGame/PercentBar.h"
#include "Game/Core/PostGame/SharePie.h"
#include "Game/Core/PostGame/TallyPage.h"
#include "Game/Core/PostGame/TurnGraph.h"

#include <algorithm>

namespace zorvanek::test {
namespace {

using enum CellType;
using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pointwise;

class PostGameScreen : public LocalMatchTest {
protected:
    // Works only while the match is running and no window covers the buttons. Waiting for the last
    // button to vanish leaves the statistics screen ready to be read.
    void forfeitAndViewStats()
    {
        game().tap("Zorvanek_BTN_X");
        game().tap("Yes");
        game().tap("View Stats");
        game().waitUntilGone("View Stats");
    }

    std::vector<std::string> shownTexts()
    {
        std::vector<std::string> texts;
        for (const drive::ShownText& shown : game().texts())
            texts.push_back(shown.text);
        return texts;
    }

    /// Column by column.
    std::vector<double> barFills()
    {
        // Fills follow the order of the page's children. They are read as they stand, so a bar
        // that is still growing gives a partial value.
        std::vector<double> fills;
        for (const auto& child : game().find<TallyPage>()->children())
            if (const auto* bar = dynamic_cast<const PercentBar*>(child.get()))
                fills.push_back(bar->filled());
        return fills;
    }

    std::ptrdiff_t callsTo(std::string_view operation)
    {
        // Matches the beginning of each recorded call, so arguments that follow the given text do
        // not matter.
        return std::ranges::count_if(game().services().calls,
                                     [&](const std::string& call) { return call.starts_with(operation); });
    }
};

TEST(SharePie, RoundingNeverOverfillsThePie)
{
    // Rounding each share by itself would give 34, 34 and 33, which is 101. The last wedge takes
    // what is left, here 32, and in the next case 0 instead of 1.
    EXPECT_THAT(SharePie::wedgesOf({33.5, 33.5, 33}), ElementsAre(34, 34, 32));
    EXPECT_THAT(SharePie::wedgesOf({99.5, 0.5}), ElementsAre(100, 0));
}

TEST_F(PostGameScreen, TalliesGrowToWhatWasOwnedAndCreated)
{
    launch({.services = true});
    // Blanks separate the groups and are not counted, which leaves ten squares: two cells for each
    // team, one wall of Green's and five open squares.
    MatchConfig config = configOf(layoutOf({"aa AA w ....."}));
    config.mapName = "North\nand\nGate";
    start(config);
    play(A, at(8, 0));
    play(Virus, at(0, 0));
    forfeitAndViewStats();

    // Both own two cells of ten, and Green has lost two more.
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Tie!", "NorthGate : 0 Minutes"}));
    game().frames(45);
    EXPECT_THAT(shownTexts(), Contains("20%").Times(2));
    // There are two bars to a column, Green's first, and the longer one reaches 0.98. Green has
    // one A cell against Red's two, so 0.49 and 0.98; the wall is Green's alone, and the totals
    // are equal at two each.
    EXPECT_THAT(barFills(), Pointwise(DoubleNear(1e-9), {0.49, 0.98, 0., 0., 0., 0., 0.98, 0., 0.98, 0.98}));

    game().tap("Game Overview");
    EXPECT_THAT(barFills(), testing::Each(testing::Lt(0.1)));
    EXPECT_THAT(shownTexts(), testing::Not(Contains("67%")));
    game().frames(67);
    // Starting cells count as created: Green has had four and Red two, so 67 and 33 per cent, and
    // Red's last bar is half as long as Green's.
    EXPECT_THAT(shownTexts(), IsSupersetOf({"67%", "33%"}));
    EXPECT_NEAR(barFills().back(), 0.49, 1e-9);

    // The same screen comes back, on the same page, and the match is reported once.
    game().tap("View Map");
    // A minute goes by on the finished match. The duration must still read 0 minutes, and no
    // second report may be sent.
    game().frames(60 * FRAMES_PER_SECOND);
    forfeitAndViewStats();
    EXPECT_THAT(shownTexts(), IsSupersetOf({"67%", "NorthGate : 0 Minutes"}));
    EXPECT_THAT(game().services().calls,
                Contains("analytics.logEvent Local Game Over TotalCellsCreated=6 TotalCellsDestoyed=2 "
                         "WinningColor=Tie! WinningPercent=20")
                    .Times(1));
    game().tap("Leave Game");
    game().wait("Single Player");
}

TEST_F(PostGameScreen, SharesWithinOnePointAreNoTie)
{
    launch({.resolution = PHONE, .services = true});
    // Ten full rows give each team 60 cells. The first row adds 6 and 7, the last 5 and 5, so
    // Green has 71 and Red 72 of 168 squares.
    Picture picture(12, "aaaaaaAAAAAA..");
    picture.front() = "aaaaaaAAAAAAA.";
    picture.back() = "aaaaa.AAAAA...";
    start(picture);
    forfeitAndViewStats();
    // 42.3 against 42.9 per cent.
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Red has won!", "42%", "43%"}));
    EXPECT_THAT(game().services().calls,
                Contains(testing::EndsWith("WinningColor=Red has won! WinningPercent=42")));
}

TEST_F(PostGameScreen, AMatchWithoutAMoveReviewsCleanlyAndTheDesktopOffersNoSharing)
{
    launch();
    start(Picture{"...."});
    forfeitAndViewStats();
    EXPECT_FALSE(game().shows("Facebook") || game().shows("Twitter"));
    game().tap("Game Overview");
    game().frames(45);
    // No cell was created, so the percentages have a total of zero to divide by and must still
    // read as 0.
    EXPECT_THAT(shownTexts(), Contains("0%").Times(2));
    EXPECT_THAT(barFills(), testing::Each(0));
    game().tap("Graph");
    EXPECT_THAT(shownTexts(), Contains("0").Times(1));
    game().screenshot();

    game().tap("View Replay");
    // Steps and plays through a replay that holds no turns; the board has to stay as it was.
    for (const char* button : {"StepBTN_Off", "Zorvanek_BTN_Play", "Zorvanek_BTN_Play"})
        game().tap(button);
    EXPECT_EQ(pictureOf(shownBoard()), Picture{"...."});
}

TEST_F(PostGameScreen, SharingHandsOverWhatIsOnTheScreenAndFacebookGetsOneTry)
{
    for (const bool acceptsLogins : {true, false}) {
        launch({.resolution = PHONE, .services = true}).services().acceptsLogins = acceptsLogins;
        start(Picture{"aaa."});
        forfeitAndViewStats();
        // Each button is tapped twice. Facebook logs in once whatever the answer and posts only if
        // it was accepted, while the tweet sheet opens both times.
        for (const char* button : {"Facebook", "Facebook", "Twitter", "Twitter"})
            game().tap(button);
        EXPECT_EQ(callsTo("sharing.logInToFacebook basic_info,publish_stream,user_photos"), 1);
        EXPECT_EQ(callsTo("sharing.postPhotoToFacebook Results from Zorvanek"), acceptsLogins ? 1 : 0);
        EXPECT_EQ(callsTo("sharing.showTweetSheet Zorvanek Results!"), 2);

        const Bitmap& picture = game().services().sharedPicture;
        ASSERT_EQ(Point(picture.width(), picture.height()), Point(800, 480));
        // Green owns every cell on the board, so the whole pie has its colour.
        EXPECT_EQ(picture.at(90, 220) & WHITE, teamColor(Team::Green)) << "the left of the pie";
    }
}

TEST_F(PostGameScreen, TheGraphsLabelsStandAtTheirValuesAndNeverTouch)
{
    struct Case {
        const char* resolution;
        int turns;
        int topCount;
        int turnInterval;
        int cellInterval;
    };
    for (const Case& each : {Case{TABLET, 49, 50, 1, 5}, Case{TABLET, 60, 167, 5, 25},
                             Case{PHONE, 400, 440, 20, 50}, Case{HD, 1, 5, 1, 5}}) {
        SCOPED_TRACE(each.turns);
        launchToMenu({.resolution = each.resolution});
        Score score;
        // Whole-number division makes the count climb evenly and end exactly on topCount: with 167
        // cells over 60 turns, turn 1 gives 2 and turn 60 gives 167.
        for (int turn = 1; turn <= each.turns; ++turn)
            score.historyArrayOfTiles.push_back(each.topCount * turn / each.turns);
        auto& graph = game().game().stage().root().add<TurnGraph>(
            MatchSummary{.seats = {{Team::Blue}}, .scores = {score}});

        std::vector<Rect> taken;
        int turn = 0;
        int cells = 0;
        for (const auto& child : graph.children()) {
            const auto* label = dynamic_cast<const TextField*>(child.get());
            if (!label)
                continue;
            const Rect box = label->transform().apply(label->textBounds());
            EXPECT_EQ(label->lineCount(), 1) << label->text();
            EXPECT_GE(box.x, 0) << label->text();
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.overlaps(box); }))
                << label->text();
            // Only the middle half of each box's height is kept, so neighbouring lines may share
            // their margins without counting as touching.
            taken.push_back(Rect::centeredOn(box.center(), {box.width, box.height / 2}));
            if (!std::isdigit(label->text().front()))
                continue;
            // Numbers below the base line belong to the turns and the rest to the cells. Each axis
            // must add its labels in rising order, because every label is checked against the next
            // expected value.
            if (box.center().y > graph.plot(0, 0).y + 1) {
                EXPECT_EQ(label->text(), std::to_string(turn));
                EXPECT_NEAR(box.center().x, graph.plot(turn, 0).x, 1);
                turn += each.turnInterval;
            } else {
                EXPECT_EQ(label->text(), std::to_string(cells));
                EXPECT_NEAR(box.center().y, graph.plot(0, cells).y, 1);
                cells += each.cellInterval;
            }
        }
        // Both counters stand one interval past their last label. For 60 turns in steps of 5 the
        // labels end at 60 and the counter at 65, so an axis that stops early fails here.
        EXPECT_GT(turn, each.turns);
        EXPECT_GT(cells, each.topCount);

        // The curve has to be drawn right up to its last value.
        const Point end = graph.plot(each.turns, each.topCount);
        EXPECT_EQ(game().screenshot().at(static_cast<int>(end.x), static_cast<int>(end.y)) & WHITE,
                  teamColor(Team::Blue));
    }
}

}  // namespace
}  // namespace zorvanek::test

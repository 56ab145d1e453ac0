/*
 * Follows the tutorial hints of the first levels as a player would, reading the banner's words off
 * the screen and tapping what flashes or what the arrow points at. expectHint waits for a page,
 * the tap helpers do what it asks, and winLesson wraps such a sequence as the opening of
 * playToVictory, so that it is repeated after a defeat. Further tests try moves the lesson does
 * not ask for, an undo that is never used, and the hints for zones.
 */
#include "Game/Campaign/CampaignTest.h"
#include "Game/Core/Hints/PointerArrow.h"
#include "Game/Core/Hints/Tutorial.h"
#include "Game/Utils/KX_Button.h"
#include "Game/Utils/KX_Selector.h"

namespace zorvanek::test {
namespace {

using enum CellType;
using testing::ElementsAre;
using testing::HasSubstr;

class LessonsTest : public CampaignTest {
protected:
    // Needs a match with a tutorial: the pointer is dereferenced unchecked, and a match without
    // hints has no Tutorial to find.
    Tutorial& banner() { return *game().find<Tutorial>(); }
    Node& selector(CellType type) { return view().seats().player(0).selector(type); }
    bool arrowShows() { return game().shows("Arrow"); }

    // Joins the texts whose centre lies within the banner, so words elsewhere on the screen cannot
    // satisfy a hint.
    std::string hintText()
    {
        const Rect strip = banner().stageBounds();
        std::string shown;
        for (const drive::ShownText& text : game().texts())
            shown += strip.contains(text.box.center()) ? text.text : "";
        return shown;
    }

    void expectHint(const std::string& words)
    {
        // The page is read only once this line shows, as the banner can be hidden between pages.
        game().wait("Tap to remove");
        EXPECT_THAT(hintText(), HasSubstr(words));
    }

    /// The squares that are highlighted. None may lie under the banner.
    std::vector<int> flashing()
    {
        std::vector<int> locations;
        // Goes through the squares in rising order, so the tests can list the expected locations
        // in order.
        for (int location = 0; location < match().board().size(); ++location) {
            if (drive::findNode<KX_Selector>(view().board().cell(location))) {
                locations.push_back(location);
                EXPECT_FALSE(banner().stageBounds().contains(view().stagePositionOf(location)));
            }
        }
        return locations;
    }

    /// Just beyond the arrow's tip.
    Point pointedAt()
    {
        game().wait("Arrow");
        const Node& arrow = *game().find<PointerArrow>();
        EXPECT_FALSE(banner().stageBounds().overlaps(arrow.stageBounds()));
        // The offset is in the arrow's own coordinates and so follows it whichever way it is
        // turned.
        return arrow.localToStage({-StageMetrics::scaled(20), 0});
    }

    void tapWhatIsPointedAt()
    {
        const Point target = pointedAt();
        game().tap(target);
    }

    // Taps the first highlighted square; at(0) throws if there is none. Waiting for the turn list
    // to grow comes first because awaitTurn alone could return before the move is made, while it
    // is still the player's turn.
    void tapAFlashingCell()
    {
        const std::size_t turns = match().turnList().size();
        tapCell(flashing().at(0));
        game().runUntil([&] { return match().turnList().size() > turns; }, "the move");
        awaitTurn();
    }

    // A refused tap dims the banner for a while: it is below full alpha after 5 frames and back at
    // 1 after 70 more, with the position unchanged.
    void expectRefused(const std::function<void()>& taps)
    {
        const Position before = match().position();
        taps();
        game().frames(5);
        EXPECT_LT(banner().alpha(), 1);
        game().frames(70);
        EXPECT_EQ(banner().alpha(), 1);
        EXPECT_EQ(match().position(), before);
    }

    /// Plays on while the banner goes through these pages, one a round.
    void expectHints(std::initializer_list<const char*> pages)
    {
        for (const char* words : pages) {
            expectHint(words);
            playWell();
        }
    }

    /// `hints` follows the banner up to its last page.
    void winLesson(int level, const Action& hints)
    {
        SCOPED_TRACE(level);
        startLevel(level);
        // The hints run again on each attempt, so they must hold for a retried match as well as
        // for the first one.
        playToVictory([&] {
            hints();
            expectHint("Win this map");
            playWell();
            // After the last page neither the banner nor the arrow may come back.
            EXPECT_FALSE(banner().visible() || arrowShows());
        });
        game().tap("Next Level");
    }
};

TEST_F(LessonsTest, DoingWhatTheHintsSayLeadsThroughAllFive)
{
    openCampaign({});
    winLesson(0, [this] {
        // The first lesson begins without the B-Cell, the bar and the undo button, which are
        // brought in later.
        EXPECT_FALSE(selector(B).visible() || view().percentBar().visible() ||
                     game().shows("Zorvanek_BTN_Undo"));
        expectHint("place an A-Cell");
        tapAFlashingCell();
        expectHint("Tap your A-Cell again");
        tapAFlashingCell();
        expectHints({"every space is filled", "most territory"});
        expectHint("undo");
        tapWhatIsPointedAt();
        game().frames(30);
        // Four rounds have been played by now, two on flashing cells and two by playWell. The undo
        // takes back the last, which leaves the counter at 3.
        EXPECT_EQ(match().position().roundCounter, 3);
        expectHint("The bar above");
        EXPECT_TRUE(view().percentBar().visible());
        EXPECT_LT((pointedAt() - view().percentBar().position()).length(), StageMetrics::scaled(20));
        playWell();
    });

    winLesson(1, [this] {
        expectHint("the B-Cell");
        tapWhatIsPointedAt();
        expectHint("Two B-Cells");
        EXPECT_THAT(flashing(), ElementsAre(75, 76, 77));
        tapAFlashingCell();
        EXPECT_TRUE(selector(B).stageBounds().contains(pointedAt()));
        expectHints({"must charge", "4 turns"});
    });

    winLesson(2, [this] {
        expectHint("the C-Cell");
        tapWhatIsPointedAt();
        expectHint("Two C-Cells");
        EXPECT_THAT(flashing(), ElementsAre(76, 77, 90, 91, 102, 103, 104, 105, 106, 107));
        tapAFlashingCell();
        EXPECT_EQ(std::ranges::count(match().board(), Square{CellState::Wall, Team::Green}), 20);
        EXPECT_EQ(match().position().stocks[0][C].stored, 1);
        expectHints({"into Walls", "no enemy can take", "8 turns"});
    });

    winLesson(3, [this] {
        expectHint("Tap your B-Cell");
        tapWhatIsPointedAt();
        expectHint("flashing red A-Cell");
        tapAFlashingCell();
        expectHint("Tap your C-Cell");
        tapWhatIsPointedAt();
        EXPECT_THAT(flashing(), ElementsAre(45, 59, 73, 87, 101, 115, 129, 143, 157, 171));
        tapAFlashingCell();
    });

    winLesson(4, [this] {
        expectHint("the Virus");
        tapWhatIsPointedAt();
        expectHint("even your own");
        tapAFlashingCell();
        EXPECT_EQ(std::ranges::count(match().board(), Square{CellState::C, Team::Green}), 4);
        expectHints({"10 turns"});
    });
    game().wait("Knowledge is Power");

    // Launches again on the same save, so the five wins and the achievement must have been stored.
    openCampaign({});
    EXPECT_EQ(savedProgress(), withWins({0, 1, 2, 3, 4}));
    EXPECT_TRUE(earned(Achievement::COMPLETE_TUTORIAL));
    // This is level 6, which the win of the last lesson has opened.
    game().tap("7");
    game().wait("Select a Level");
}

TEST_F(LessonsTest, TheFirstRoundsTakeOnlyTheTaughtMoveUntilAnUndo)
{
    // Not one of the squares 75, 76 and 77 that this lesson highlights, so it is refused at first.
    // After the undo the same square is accepted.
    constexpr int EMPTY_SQUARE = 104;
    openCampaign(withWins({0}), {.resolution = PHONE});
    startLevel(1);
    game().wait("Arrow");
    expectRefused([&] { tapCell(EMPTY_SQUARE); });
    tapWhatIsPointedAt();
    expectRefused([&] { tapCell(EMPTY_SQUARE); });
    expectRefused([&] { game().tap(selector(A).position()); });
    EXPECT_EQ(view().seats().selectedType(), B);
    // Choosing the cell that is already selected is no mistake, and the banner stays on its page.
    game().tap(selector(B).position());
    EXPECT_EQ(banner().currentPlace(), 1);
    tapAFlashingCell();

    game().tap("Zorvanek_BTN_Undo");
    game().frames(10);
    EXPECT_FALSE(arrowShows());
    play(B, EMPTY_SQUARE);
    EXPECT_EQ(match().board()[EMPTY_SQUARE], (Square{CellState::B, Team::Green}));
}

TEST_F(LessonsTest, TheTopBarAppearsEvenIfThePlayerNeverUndoes)
{
    openCampaign({}, {.resolution = PHONE});
    startLevel(0);
    // Tapping a Wall brings up a tip, which has to go before the lesson can continue.
    tapCell(at(0, 0));  // a Wall
    game().tap("Quick Tip");
    game().waitUntilGone("Quick Tip");
    tapAFlashingCell();
    expectRefused([&] { tapCell(at(8, 7)); });
    tapAFlashingCell();
    // The page about undoing is passed by playing a move instead. The bar must still appear, and
    // the highlight on the undo button must be gone.
    expectHints({"filled", "territory", "undo"});
    expectHint("The bar above");
    EXPECT_TRUE(view().percentBar().visible());
    EXPECT_FALSE(drive::findNode<KX_Selector>(game().find<GameManager>()->undoButton()));
}

TEST_F(LessonsTest, ZonesAreExplainedOnTheirFirstMapAndInTheirOwnLevel)
{
    const MatchConfig bothZones = configOf(layoutOf({"oo....", "....%%"}));
    launchToMenu();
    start(bothZones);
    expectHint("decay");
    game().tap("Tap to remove");
    EXPECT_FALSE(banner().visible());
    play(A, at(2, 0));
    // One move is not enough to bring the next page; it comes with the second.
    EXPECT_EQ(banner().currentPlace(), 0);
    play(A, at(3, 0));
    expectHint("crumble");
    // This is the last page, so asking for another leaves it in place.
    banner().nextPage();
    expectHint("crumble");
    play(A, at(0, 1));
    EXPECT_FALSE(banner().visible());

    // The zones were explained in the launch before, so the same match now starts without a
    // tutorial.
    launchToMenu();
    start(bothZones);
    EXPECT_FALSE(game().find<Tutorial>());

    // Level 6 explains its zones all the same.
    openCampaign(withWins({4}));
    startLevel(6);
    expectHint("Capture Zones");
}

}  // namespace
}  // namespace zorvanek::test

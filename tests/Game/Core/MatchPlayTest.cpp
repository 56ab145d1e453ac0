/*
 * Plays moves through touches and checks that the shown cells, stocks, counters and connector bars
 * follow the rules engine through animation, undo, time-outs and zooming. Two boards are compared
 * throughout: the one held by the match, which is the truth, and the one read back from the cells
 * on screen, which may lag behind while clips run. The seeded test covers random play under
 * several animation settings, and the others each set up one awkward moment on a small board. Many
 * depend on exact frame counts, so a pause added between two steps can make a test pass without
 * reaching its case.
 */
#include "Game/Core/LocalMatchTest.h"
#include "Game/Utils/ZoomSequence.h"
#include "Game/Utils/ZoomWindow.h"

namespace zorvanek::test {
namespace {

using enum CellType;

class MatchPlay : public LocalMatchTest {
protected:
    // Eight frames follow the tap, after which callers expect the board and the stocks to be back.
    // It does not check that anything was undone, so it also serves where the undo should be
    // ignored.
    void undo()
    {
        game().tap("Zorvanek_BTN_Undo");
        game().frames(8);
    }

    // Reads the stocks from the selector buttons and not from the match, so that a button left out
    // of date is noticed.
    std::vector<Stocks> shownStocks()
    {
        std::vector<Stocks> stocks(match().seats().size());
        for (int seat = 0; seat < std::ssize(stocks); ++seat) {
            for (const CellType type : CELL_TYPES)
                stocks[seat][type] = view().seats().player(seat).selector(type).stock();
        }
        return stocks;
    }
};

struct AnimationSetting {
    bool on;
    int speed;
};

class SeededMatch : public MatchPlay, public testing::WithParamInterface<AnimationSetting> {};

// Every move is tapped on the first frame that allows it, so Infection, promotion and decay are cut short.
TEST_P(SeededMatch, ShowsWhatTheRulesSayAfterEveryMoveAndUndo)
{
    launch().save().set("AnimationsOn", GetParam().on);
    game().save().set("AnimationSpeed", std::int64_t{GetParam().speed});
    // The seed picks the random sequence, the map size and the mode together: seed 0 plays without
    // modes, seed 1 with Infection on the second map size. A failure therefore repeats exactly.
    for (unsigned seed = 0; seed < 2; ++seed) {
        std::mt19937 random(seed);
        MatchConfig config = configOf(randomLayout(random, MAP_SIZES[seed], true));
        config.seats = {{Team::Blue}, {Team::Yellow}};
        if (seed == 1)
            config.modes = {"Infection"};
        GameManager& manager = start(config);

        while (!match().result() && match().turnList().size() < 24) {
            // Has to be a copy: it is compared with the board and the stocks after the move has
            // been played and taken back.
            const Position before = match().position();
            const Move move = randomMove(random, match());
            Board expected = before.board;
            playMove(expected, move, match().currentSeat().team);

            play(move.type, move.location);
            ASSERT_EQ(match().turnList().back().move(), move);
            // Only moves of seat 0 are compared with the bare move. Seat 1 closes the round, and
            // what happens then, such as Infection, may change squares that playMove() alone
            // leaves as they were.
            if (before.currentPlayerNum == 0) {
                const Board shown = shownBoard();
                for (int location = 0; location < expected.size(); ++location) {
                    // Capture points are skipped because a zone may be claimed at the move, which
                    // turns its square into something other than the played cell.
                    if (!before.captureZones.capturePoints()[location]) {
                        ASSERT_EQ(shown[location], expected[location]) << "square " << location;
                    }
                }
            }
            ASSERT_EQ(shownStocks(), match().position().stocks);
            // About one move in four is taken back. A decided match is left alone, and the short
            // circuit then draws no random number.
            if (!match().result() && random() % 4 == 0) {
                undo();
                ASSERT_EQ(pictureOf(shownBoard()), pictureOf(before.board));
                ASSERT_EQ(shownStocks(), before.stocks);
            }
        }
        // Lets the clips that the fast tapping cut short run out before the final comparison.
        game().frames(40);
        EXPECT_EQ(pictureOf(shownBoard()), pictureOf(match().board()));
        manager.Quit();
    }
}

INSTANTIATE_TEST_SUITE_P(Animations, SeededMatch,
                         testing::Values(AnimationSetting{false, 24}, AnimationSetting{true, 24},
                                         AnimationSetting{true, 48}));

TEST_F(MatchPlay, AMoveKeepsItsAnimationSettingAndTakesNoInputUntilItsLastClipEnds)
{
    launch();
    start({".AAAA", "....."});
    game().tap("Green_Stage02");
    tapCell(at(0, 0));
    // Switched off in mid-chain. The move must still be under way 25 frames later, which shows
    // that it kept the setting it began with.
    MainStatics::sAnimationsOn = false;
    game().frames(25);
    // Neither this tap nor the undo after it may have an effect: the turn list ends with one entry
    // and the chain reaches its full picture.
    tapCell(at(4, 1));
    game().tap("Zorvanek_BTN_Undo");
    ASSERT_TRUE(view().moveUnderway());

    game().runUntil([&] { return !view().moveUnderway(); }, "the chain");
    EXPECT_EQ(pictureOf(shownBoard()), (Picture{"bbbbb", "aaaaa"}));
    EXPECT_EQ(match().turnList().size(), 1U);
}

TEST_F(MatchPlay, OnlyTheMoversStockedButtonsSelect)
{
    launch();
    start({"A........"});
    // It is Green's turn, so Red's button must leave the selection on A.
    game().tap("Red_Stage03");
    EXPECT_EQ(view().seats().selectedType(), A);
    play(Virus, at(0, 0));
    EXPECT_TRUE(game().shows("PieceOfTenWhite"));
    play(A, at(0, 0));

    game().tap("Green_Stage02");
    // The spent Virus shows this picture in place of its own. Tapping it must not move the
    // selection away from B.
    game().tap("PieceOfTenWhite");
    EXPECT_EQ(view().seats().selectedType(), B);
}

TEST_F(MatchPlay, ASquareEmptiedWhileItsGridFadesGetsItBack)
{
    launch().save().set("AnimationsOn", false);
    start({".o"});
    play(A, at(0, 0));
    // Undone without a pause, while the grid under the new cell is still fading out. The 30 frames
    // that follow would let a fade that was not called off finish and leave the square bare.
    undo();
    game().frames(30);

    EXPECT_TRUE(game().shows("Grid"));
}

TEST_F(MatchPlay, TheCopiesOfAnInfectiousBCellGrowToTheirSize)
{
    launch();
    // The blank keeps the played cell apart from the B cell, so the second b can only come from
    // Infection. With one seat, a single move completes the round.
    MatchConfig config = configOf(layoutOf({"b... ."}), {{Team::Green}});
    config.modes = {"Infection"};
    start(config);
    play(A, at(5, 0));

    game().wait("Green_Evolution_1To2_002");
    game().frames(FRAMES_PER_SECOND);
    EXPECT_EQ(pictureOf(shownBoard()), Picture{"bb.. a"});
}

TEST_F(MatchPlay, ConnectorBarsJoinCellsOfOneLevelFromTheFirstTurnChangeOn)
{
    launch();
    start({"aA1b", "a.ww", "...."});
    EXPECT_TRUE(view().board().branches(at(1, 0)).empty());
    play(A, at(3, 2));

    // Bars ignore the owner: Green's A cell joins Red's to the right and its own below. The
    // neutral A cell joins only to the left, since a B cell stands on its right, and walls get no
    // bars even side by side.
    EXPECT_EQ(view().board().branches(at(0, 0)), (Sides{Side::Right, Side::Bottom}));
    EXPECT_EQ(view().board().branches(at(2, 0)), Sides{Side::Left});
    EXPECT_TRUE(view().board().branches(at(2, 1)).empty());
}

TEST_F(MatchPlay, TheClockSkipsATurnOneSecondAfterZeroButNeverDuringAMove)
{
    launch().save().set("TurnLength", std::int64_t{10});
    start({".AAAAAAAAAAA", "3333333333..", "............"});
    game().tap("Green_Stage03");
    game().wait("0:00");
    // Frame 29 after zero still belongs to seat 0, and frame 30 skips the turn. The skip is
    // recorded with the selected type C, whose stock stays at 1.
    game().frames(29);
    EXPECT_EQ(match().currentPlayerNum(), 0);
    game().frames(1);
    EXPECT_THAT(match().turnList(), testing::ElementsAre(TurnRecord{C, TurnRecord::SKIPPED, 0, true}));
    EXPECT_EQ(match().position().stocks[0][C].stored, 1);
    EXPECT_TRUE(game().shows("0:10"));

    game().wait("0:00");
    // Tapped at zero, this move outlasts the remaining second. It has to count as Red's turn
    // without a skip being added.
    play(B, at(0, 0));
    EXPECT_EQ(match().turnList().size(), 2U);
    EXPECT_EQ(match().turnList().back(), (TurnRecord{B, at(0, 0), 1}));
}

TEST_F(MatchPlay, UndoTakesBackTheComputersAnswerTooAndLocksTheBoardMeanwhile)
{
    launch().save().set("GameLength", std::int64_t{20});
    start(configOf(MapLayout(), {{Team::Green}, {Team::Red, true}}));
    play(B, at(2, 2));
    // The computer is to move, so neither this tap nor the undo may count. The counter reaching 19
    // then shows that its answer is complete.
    tapCell(at(9, 9));
    undo();
    ASSERT_EQ(match().turnList().size(), 1U) << "nothing counts on the computer's turn";
    game().wait("19");

    game().tap("Zorvanek_BTN_Undo");
    // Tapped while the undo runs, and must not place a cell on the board that is being restored.
    tapCell(at(9, 9));
    game().frames(100);
    EXPECT_TRUE(match().turnList().empty());
    EXPECT_TRUE(shownBoard() == MapLayout().board());
    EXPECT_TRUE(game().shows("20"));
}

TEST_F(MatchPlay, ATimeOutWaitsForAnUndoThatIsUnderWay)
{
    launch().save().set("TurnLength", std::int64_t{10});
    start({"....."});
    play(A, at(0, 0));
    game().wait("0:00");
    // Stops three frames short of the skip, so that the eight frames after the tap carry the undo
    // across the moment at which the turn would time out.
    game().frames(FRAMES_PER_SECOND - 3);
    game().tap("Zorvanek_BTN_Undo");
    game().frames(8);

    EXPECT_TRUE(match().turnList().empty());
    EXPECT_EQ(match().currentPlayerNum(), 0);
}

TEST_F(MatchPlay, UndoReopensAClaimedZoneWithItsMarkAndCounter)
{
    launch();
    start({"o...."});
    play(A, at(0, 0));
    game().frames(30);
    EXPECT_EQ(pictureOf(shownBoard()), Picture{"w...."});
    EXPECT_FALSE(game().shows("Rounds"));

    undo();
    EXPECT_TRUE(game().shows("Capture_Zone"));
    EXPECT_TRUE(game().shows("10"));
}

// The campaign takes back a whole round, long enough for a cell to be emptied and taken by another team.
TEST_F(MatchPlay, UndoGivesBackACellThatOnlyChangedHands)
{
    launch();
    MatchConfig config = configOf(layoutOf({"aA."}));
    config.campaign = CampaignMatch{"Outmanned_02", "Outmanned"};
    start(config);
    // The virus empties both cells, and Red then takes the first square. That square goes from
    // Green's A cell to Red's, so an undo that compared only the levels would find nothing to
    // restore.
    play(Virus, at(1, 0));
    play(A, at(0, 0));
    ASSERT_EQ(pictureOf(shownBoard()), Picture{"A.."});

    undo();
    EXPECT_TRUE(match().turnList().empty());
    EXPECT_EQ(pictureOf(shownBoard()), Picture{"aA."});
}

TEST_F(MatchPlay, OnlyHumanSeatsCountTowardsTheLifetimeTotals)
{
    launch();
    start(configOf(layoutOf({"...aAA", "3333..", "......"}), {{Team::Green}, {Team::Red, true}}));
    play(Virus, at(4, 0));
    EXPECT_EQ(game().save().getInt("count_Destroy_Cells"), 2);
    game().runUntil([&] { return match().currentPlayerNum() == 0; }, "the computer");
    // The computer has moved by now, yet its new cells are not counted. The key may not have been
    // written at all, hence value_or(0).
    EXPECT_EQ(game().save().getInt("count_Create_Cells").value_or(0), 0);
}

TEST_F(MatchPlay, APhoneZoomsAndPansWithinTheBoardAndWaitsBeforeTakingATap)
{
    launch({.resolution = PHONE});
    start(configOf(MapLayout(MapSize::Large)));
    const int corner = match().board().locationAt(1, 1);
    const Point home = view().stagePositionOf(corner);
    const Point center = StageMetrics::stageCenter;

    game().tap("Zoom");
    // Drags much further than the board may go, so the corner stops at the limit: half an unzoomed
    // cell beyond its home position. Cells are twice as large when zoomed, which is why their
    // pitch is divided by 4.
    game().drag(center, center + Point(390, 235));
    EXPECT_TRUE(match().turnList().empty());
    const double halfCell = (view().stagePositionOf(corner + 1) - view().stagePositionOf(corner)).y / 4;
    EXPECT_NEAR(view().stagePositionOf(corner).x, home.x + halfCell, 0.01);
    EXPECT_NEAR(view().stagePositionOf(corner).y, home.y + halfCell, 0.01);
    // Comes too soon after the drag and has to be ignored; the same tap counts once the delay has
    // passed.
    tapCell(corner);
    EXPECT_FALSE(view().moveUnderway());
    game().frames(ZoomWindow::ZOOM_PAN_DELAY_TIME);
    play(A, corner);
    EXPECT_EQ(match().turnList().size(), 1U);

    game().touch(1, TouchPhase::Began, center - Point(60, 0));
    game().touch(2, TouchPhase::Began, center + Point(60, 0));
    // The fingers close from 120 to 90 apart, which zooms back out. Lifting them must not place a
    // cell either.
    game().touch(2, TouchPhase::Moved, center + Point(30, 0));
    game().touch(1, TouchPhase::Ended, center);
    game().touch(2, TouchPhase::Ended, center);
    EXPECT_EQ(view().stagePositionOf(corner), home);
    EXPECT_FALSE(view().moveUnderway());

    game().frames(ZoomWindow::ZOOM_PAN_DELAY_TIME);
    play(A, match().board().locationAt(12, 20));
    EXPECT_EQ(match().turnList().size(), 2U) << "the Zoom button must not cover the last row";
}

TEST_F(MatchPlay, TwoRoundCountersStandApartInsideTheFrame)
{
    for (const char* resolution : {PHONE, TABLET, HD}) {
        launch({.resolution = resolution}).save().set("GameLength", std::int64_t{50});
        start({"o...."});
        const double frame = StageMetrics::tenths(0, 0.075).y;
        const Rect inside(frame, frame, StageMetrics::stageWidth - 2 * frame,
                          StageMetrics::stageHeight - 2 * frame);
        std::vector<Rect> counters;
        for (const drive::ShownText& shown : game().texts())
            if (shown.text == "Rounds" || shown.text == "10" || shown.text == "50")
                counters.push_back(shown.box);
        ASSERT_EQ(counters.size(), 4U) << resolution;
        const Rect shareBar = view().percentBar().stageBounds();
        for (std::size_t one = 0; one < counters.size(); ++one) {
            const Rect& box = counters[one];
            // A box that equals its own intersection with the frame lies wholly inside it.
            EXPECT_EQ(inside.intersected(box), box) << resolution;
            EXPECT_FALSE(box.overlaps(shareBar)) << resolution;
            // Starting at one + 1 compares each pair once and no box with itself.
            for (std::size_t other = one + 1; other < counters.size(); ++other)
                EXPECT_FALSE(box.overlaps(counters[other])) << resolution;
        }
    }
}

TEST_F(MatchPlay, TheZoomIconSaysWhatTheBoardDoes)
{
    launch({.resolution = PHONE});
    start(configOf(MapLayout(MapSize::Large)));
    expectZoomIconFollowsTheBoard(game(), view().stagePositionOf(match().board().locationAt(10, 10)));
}

}  // namespace
}  // namespace zorvanek::test

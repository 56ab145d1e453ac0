/*
 * Replays finished matches through the real screens and compares what the replay shows with what
 * was played. A test first plays a match, by taps or straight on the rules, then goes through the
 * result screen to the replay and drives its bar. There match() and view() stand for the replay's
 * own position and picture, while the GameManager and the save are read to show that the finished
 * match is left as it was. Moves and playback take frames, so the tests wait for a condition
 * before they compare.
 */
#include "Game/Core/Replay.h"

#include "Game/Core/LocalMatchTest.h"
#include "Game/Core/MatchReview.h"
#include "Game/UI/Achievements/Achievements.h"

namespace zorvanek::test {
namespace {

using enum CellType;

class ReplayTest : public LocalMatchTest {
protected:
    Replay& replay() { return *game().find<Replay>(); }
    void stepBack() { tapBar(-1); }
    void playOrPause() { tapBar(0); }
    void stepForward() { tapBar(1); }

    void finishMove()
    {
        game().runUntil([&] { return !view().moveUnderway(); }, "the end of the move");
    }

    // The same two taps give up a running match and leave a replay; both end on the result screen.
    void forfeit()
    {
        game().tap("Zorvanek_BTN_X");
        game().tap("Yes");
    }

    void fromResultTo(const char* button)
    {
        game().tap("View Stats");
        game().waitUntilGone("View Stats");
        game().tap(button);
    }

    /// The rules and the cells on the screen both stand at this position.
    void expectShown(Position expected)
    {
        // The parameter is a copy, so its round count can be dropped: the seeded match has a round
        // limit, while the replay's position carries none.
        expected.roundsLeft.reset();
        EXPECT_TRUE(match().position() == expected);
        EXPECT_EQ(pictureOf(shownBoard()), pictureOf(expected.board));
        for (int seat = 0; seat < std::ssize(expected.stocks); ++seat)
            for (const CellType type : CELL_TYPES)
                EXPECT_TRUE(view().seats().player(seat).selector(type).stock() ==
                            expected.stocks[seat][type]);
    }

private:
    void tapBar(int side)
    {
        // Side -1, 0 or 1 hits the middle of the left, centre or right third: on a bar 300 wide,
        // 100 left of its centre, the centre itself, or 100 right of it.
        const Rect bar = replay().stageBounds();
        game().tap(bar.center() + Point(side * bar.width / 3, 0));
    }
};

// The parameter is the random seed and the number of seats at once. Seeds 2 and 4 add infection
// and use the phone, and seed 3 has the moving capture zones.
class SeededReplay : public ReplayTest, public testing::WithParamInterface<unsigned> {};

TEST_P(SeededReplay, EveryPositionSteppedToOrPlayedThroughIsTheOneThatWasPlayed)
{
    const unsigned seed = GetParam();
    std::mt19937 random(seed);
    std::vector<Seat> seats;
    std::vector<Corner> corners;
    for (unsigned seat = 0; seat < seed; ++seat) {
        seats.push_back({TEAMS.at(seat)});
        corners.push_back(static_cast<Corner>(seat));
    }
    // The tenth round ends the match, and claims its capture zones as it does.
    Match played({.layout = randomLayout(random, MapSize::Small, true),
                  .seats = seats,
                  .infection = seed % 2 == 0,
                  .movingCaptureZones = seed == 3,
                  .roundLimit = 10,
                  .seed = seed});
    // Index n holds the position after n turns, so there is one entry more than there are turns.
    std::vector<Position> positions{played.position()};
    while (!played.result()) {
        // The list's size is the index of the turn to come, so turns 3, 10, 17 and so on are
        // skipped and the replay has to reproduce skips too.
        played.turnList().size() % 7 == 3 ? played.skipTurn(B) : played.playTurn(randomMove(random, played));
        positions.push_back(played.position());
    }
    const int turns = static_cast<int>(played.turnList().size());

    launchToMenu({.resolution = seed % 2 == 0 ? PHONE : TABLET});
    MainStatics::animationFramerate = MainStatics::ANIMATION_SPEED_FAST;
    Node& screen = game().game().stage().root().add();
    auto& shown = screen.add<MatchView>(played, MapSize::Small, corners);
    screen.add<MatchReview>(shown, played, localSummary(played, "Seeded", 0), [] {}).addPostGameScreen();
    game().tap("View Replay");

    // The replay opens at the last position, so the first step back must show the one before the
    // final turn.
    for (int turn = turns - 1; turn >= 0; --turn) {
        SCOPED_TRACE(turn);
        stepBack();
        expectShown(positions[turn]);
        // The selector stands on the type used by the turn that would be played next.
        EXPECT_EQ(view().seats().selectedType(), played.turnList()[turn].type);
    }
    // One step more than there are turns: the replay has to stay at the start.
    stepBack();
    expectShown(positions[0]);

    // Playing starts after a jump.
    stepForward();
    stepForward();
    playOrPause();
    for (int turn = 3; turn <= turns; ++turn) {
        SCOPED_TRACE(turn);
        game().runUntil([&] { return replay().currentTurn() == turn; }, "the next turn");
        // The turn may be counted while its animations still run; the picture can only be compared
        // once they are done.
        view().board().finishAnimations();
        expectShown(positions[turn]);
    }
    EXPECT_TRUE(game().shows("Zorvanek_BTN_Play"));
    // Past the last turn, a step forward goes round to the start.
    stepForward();
    expectShown(positions[0]);
    // The screen was built on the local match, so it is taken down before that match goes out of
    // scope.
    screen.dispose();
}

INSTANTIATE_TEST_SUITE_P(Seats, SeededReplay, testing::Values(1U, 2U, 3U, 4U));

TEST_F(ReplayTest, PlayWaitsForAMoveAndPauseCancelsTheNextOne)
{
    launch().save().set("AnimationsOn", false);
    start(Picture{"..........."});
    play(A, at(0, 0));
    play(B, at(5, 0));
    play(A, at(9, 0));
    play(A, at(10, 0));
    forfeit();
    fromResultTo("View Replay");
    // The replay switches animations on for itself, and the choice in the save stays off.
    EXPECT_TRUE(MainStatics::sAnimationsOn);
    EXPECT_EQ(game().save().getBool("AnimationsOn"), false);

    playOrPause();
    game().runUntil([&] { return replay().currentTurn() == 1; }, "the rest after the A-Cell");
    // A cell tapped during playback places nothing, and the pause comes before the second turn
    // begins, so only the first A-Cell is there 60 frames later.
    tapCell(at(2, 0));
    playOrPause();
    game().frames(60);
    EXPECT_EQ(pictureOf(shownBoard()), Picture{"a.........."});

    // Pausing, stepping and playing again in the middle of the chain neither cuts nor doubles it.
    playOrPause();
    playOrPause();
    stepBack();
    playOrPause();
    ASSERT_TRUE(view().moveUnderway());
    game().runUntil([&] { return !replay().playing(); }, "the end");
    // Small letters are the first seat's cells and capitals the second's. The B at 5 has made an A
    // on either side once, and the turns at 9 and 10 have followed.
    EXPECT_EQ(pictureOf(shownBoard()), Picture{"a...ABA..aA"});

    // So it is with a move of the player's own.
    stepForward();
    view().seats().select(C);
    tapCell(at(5, 0));
    playOrPause();
    ASSERT_TRUE(view().moveUnderway());
    // Play was tapped while the C still moved: no recorded turn is counted yet, and the end shows
    // the recorded board without the C.
    EXPECT_EQ(replay().currentTurn(), 0);
    game().runUntil([&] { return !replay().playing(); }, "the end");
    EXPECT_EQ(pictureOf(shownBoard()), Picture{"a...ABA..aA"});
    EXPECT_FALSE(game().shows("VICTORY")) << "a forfeit is not replayed";
}

TEST_F(ReplayTest, NothingDoneInTheReplayChangesTheResultOrTheStatistics)
{
    launch({.services = true});
    GameManager& manager = start(Picture{"..."});
    play(A, at(0, 0));
    play(A, at(1, 0));
    play(A, at(2, 0));
    const std::optional<int> created = game().save().getInt("count_Create_Cells");
    ASSERT_EQ(created, 3);
    fromResultTo("View Replay");

    // Red would have won like this.
    stepForward();
    stepForward();
    // Cell 0 is already taken, so this tap brings up a tip instead of a move; the next move waits
    // until the tip is gone.
    tapCell(at(0, 0));
    game().wait("Quick Tip");
    game().waitUntilGone("Quick Tip");
    play(B, at(1, 0));
    EXPECT_EQ(pictureOf(shownBoard()), Picture{"BBA"});
    EXPECT_EQ(manager.match().turnList().size(), 3U);
    EXPECT_FALSE(game().shows("View Stats"));

    // At the start the shares are level.
    stepBack();
    // Leaving here must bring back Green's recorded win. A result worked out from the level shares
    // would be a tie, which the check of TIE_GAME below would catch.
    forfeit();
    game().wait("GreenVictory_Slice");
    fromResultTo("View Replay");

    // Nothing is forfeited this time: playing to the end brings up the result by itself.
    playOrPause();
    game().wait("GreenVictory_Slice");
    fromResultTo("Game Overview");
    EXPECT_TRUE(game().shows("Green has won!"));
    EXPECT_FALSE(MainStatics::achievements->isComplete(Achievement::TIE_GAME));
    EXPECT_EQ(game().save().getInt("count_Create_Cells"), created);
}

TEST_F(ReplayTest, AMoveInTheCornerOfAMapWithoutARingIsNoSkippedTurn)
{
    launch();
    start(configOf(MapLayout::parse("", MapSize::Small)));
    // Location 0 is a real cell here, so a turn recorded there must be replayed as a move.
    play(B, 0);
    play(Virus, 1);
    const Position end = match().position();
    forfeit();
    fromResultTo("View Replay");

    playOrPause();
    game().runUntil([&] { return !replay().playing(); }, "the end of the replay");
    EXPECT_TRUE(match().position() == end);
}

TEST_F(ReplayTest, ViewMapShowsTheFinalBoardAndTakesNoMoveEvenAfterAReplay)
{
    launch();
    start(Picture{"...."});
    play(A, at(0, 0));
    forfeit();
    fromResultTo("View Replay");
    // The replay is left with an empty board, so the A seen below can only come from the finished
    // match.
    stepBack();
    forfeit();
    fromResultTo("View Map");

    EXPECT_FALSE(game().shows("Zorvanek_BTN_Play") || game().shows("Zorvanek_BTN_Undo"));
    tapCell(at(2, 0));
    // Had the tap started a move, this would let it land before the picture is compared.
    finishMove();
    EXPECT_EQ(pictureOf(shownBoard()), Picture{"a..."});
}

}  // namespace
}  // namespace zorvanek::test

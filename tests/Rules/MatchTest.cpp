/*
 * Plays whole matches on small boards and checks what a turn does beyond its move: charging,
 * scores, Infection, capture and erosion zones, the end of the game and undo. Most tests build a
 * match from a picture with `matchOn` or from explicit settings, pass time with `skipRounds` and
 * read the position, the scores or the last `TurnReport`. The final tests play random games from
 * fixed seeds, so a failure can be repeated. In them one generator supplies both the layout and
 * the moves, which makes the order of the draws part of the result.
 */
#include "Rules/Match.h"
#include "Support/Boards.h"

#include <gmock/gmock.h>

#include <set>

namespace zorvanek::test {
namespace {

using enum CellType;
using testing::ElementsAre;

const std::vector<Seat> TWO_HUMANS{{Team::Green}, {Team::Red}};

Match matchOn(const Picture& picture, std::vector<Seat> seats = TWO_HUMANS)
{
    return Match({.layout = layoutOf(picture), .seats = std::move(seats)});
}

// Skips one turn for each seat per round and returns the last report only. Events reported by
// earlier turns are dropped, so a caller that looks for something at the end of a round must start
// with the first seat to move.
TurnReport skipRounds(Match& match, int rounds)
{
    TurnReport last;
    for (int turn = 0; turn < rounds * std::ssize(match.seats()); ++turn)
        last = match.skipTurn();
    return last;
}

// The seed picks the settings by remainders: seed 5 gives two seats, the third map size and
// Infection, with capture zones that do not move. The round limit makes sure that each game ends.
Match randomMatch(std::mt19937& random, unsigned seed)
{
    std::vector<Seat> seats;
    for (unsigned seat = 0; seat <= seed % 4; ++seat)
        seats.push_back({TEAMS[seat]});
    return Match({.layout = randomLayout(random, MAP_SIZES[seed % 3], true),
                  .seats = seats,
                  .infection = seed % 5 == 0,
                  .movingCaptureZones = seed % 2 == 0,
                  .roundLimit = 40,
                  .seed = seed});
}

TEST(Match, EverySeatChargesAtTheStartOfItsOwnTurnsUntilFull)
{
    Match match = matchOn({"A.........."});
    const auto stock = [&](int seat, CellType type) {
        const Stock& stock = match.position().stocks[seat][type];
        return std::pair{stock.stored, stock.charge};
    };
    // The first seat has already been charged for the turn it is about to play, the second not
    // yet.
    EXPECT_EQ(stock(0, B), std::pair(1, 1));
    EXPECT_EQ(stock(1, B), std::pair(1, 0));

    match.playTurn({Virus, at(0, 0)});
    // Red fills the square that the Virus emptied, so that the next Virus has a target and can
    // only be refused for lack of stock.
    match.playTurn({A, at(0, 0)});
    EXPECT_FALSE(match.isLegal({Virus, at(0, 0)}));
    EXPECT_THROW(match.playTurn({Virus, at(0, 0)}), std::invalid_argument);
    EXPECT_EQ(stock(1, A), std::pair(1, 0));

    // Green now starts its fourth turn, and the fourth charge becomes a second stored B-Cell. Red
    // has started three turns and stands at charge 3.
    skipRounds(match, 2);
    EXPECT_EQ(stock(0, B), std::pair(2, 0));
    EXPECT_EQ(stock(1, B), std::pair(1, 3));
    skipRounds(match, 6);
    EXPECT_EQ(stock(0, B), std::pair(2, 0));
    EXPECT_EQ(stock(0, C), std::pair(2, 0));
    // The Virus was spent on the first turn and charged at the start of turns 2 to 10, nine times.
    // The tenth charge, one round later, makes it playable again.
    EXPECT_EQ(stock(0, Virus), std::pair(0, 9));
    skipRounds(match, 1);
    EXPECT_TRUE(match.isLegal({Virus, at(0, 0)}));
}

TEST(Match, SharesLeaveOutNeutralCellsAndCountATeamOnce)
{
    const Match match = matchOn({"abE.123A"}, {{Team::Green}, {Team::Green}, {Team::Red}});

    // Three of the eight squares are neutral, which leaves five, the empty one included. Green's
    // two make 40 percent, credited to its first seat alone, and Red's one makes 20.
    EXPECT_EQ(match.scores()[0].playerPercent, 40);
    EXPECT_EQ(match.scores()[1].playerPercent, 0);
    EXPECT_EQ(match.scores()[2].playerPercent, 20);
}

TEST(Match, AVirusCreditsEveryHumanOfAnotherTeamWithAllLosses)
{
    Match match = matchOn({"AAae."}, {{Team::Green}, {Team::Red}, {Team::Blue, true}});
    match.startStatistics();
    match.playTurn({Virus, at(0, 0)});

    // The Virus removes four cells: two of Red's, one of Green's and one of Blue's. Green loses 1
    // and sees 3 lost by others, Red loses 2 and sees 2. Blue's change reads like Green's, but as
    // a computer seat it adds nothing to its total.
    EXPECT_THAT(match.takeScoreChanges(),
                ElementsAre(ScoreChange{0, 1, 3}, ScoreChange{0, 2, 2}, ScoreChange{0, 1, 3}));
    EXPECT_EQ(match.scores()[0].totalCellsDestroyed, 3);
    EXPECT_EQ(match.scores()[1].totalCellsDestroyed, 2);
    EXPECT_EQ(match.scores()[2].totalCellsDestroyed, 0);

    match.undo(1);
    // Undoing the Virus gives Red its two cells back, which is reported as a gain.
    EXPECT_EQ(match.takeScoreChanges()[1], (ScoreChange{.gained = 2}));
    EXPECT_EQ(match.scores()[1].created.total(), 4);
}

TEST(Match, EndsOnAFullBoardOrByDomination)
{
    struct Case {
        Picture board;
        std::vector<int> winners;
        bool domination;
    };
    // Domination goes by Walls: two in four squares are enough, two in five are not. In "aAA" Red
    // holds two of three squares and wins because the board is full, not by domination.
    const Case cases[] = {{{"aAA"}, {1}, false},  {{"aA"}, {0, 1}, false}, {{"ww.A"}, {0}, true},
                          {{"ww.A."}, {}, false}, {{"www.A"}, {0}, true},  {{"33"}, {0, 1}, false}};
    for (const Case& each : cases) {
        const MatchResult result = matchOn(each.board).result().value_or(MatchResult{});
        EXPECT_EQ(result.winners, each.winners) << each.board[0];
        EXPECT_EQ(result.domination, each.domination) << each.board[0];
    }
    // With neutral squares only there is nothing to divide by, and both shares must come out as 0.
    EXPECT_THAT(matchOn({"33"}).result()->shares, ElementsAre(0, 0));
}

TEST(Match, EndsWithTheLastRoundOfItsLimitAndRefusesUndoThen)
{
    Match match({.layout = layoutOf({"A.."}), .seats = TWO_HUMANS, .roundLimit = 10});
    skipRounds(match, 9);
    match.skipTurn();
    EXPECT_FALSE(match.result());
    match.skipTurn();

    EXPECT_THAT(match.result()->winners, ElementsAre(1));
    EXPECT_FALSE(match.undo(1));
}

TEST(Match, TheFirstResultIsFinal)
{
    // Red dominates by its move; the Infection that follows no longer counts.
    Match match({.layout = layoutOf({"CCCCCAw", "3333333", ".a."}),
                 .seats = {{Team::Green}, {Team::Red}},
                 .infection = true});
    match.skipTurn();
    // Five connected C-Cells turn into Walls, half of the ten squares that count. Red then holds
    // six and Green two, so the result keeps 60 and 20, although Infection fills two more squares
    // for Green and lifts its score to 40.
    match.playTurn({C, at(0, 0)});
    match.forfeit();

    EXPECT_TRUE(match.result()->domination);
    EXPECT_THAT(match.result()->shares, ElementsAre(20, 60));
    EXPECT_EQ(match.scores()[0].playerPercent, 40);
}

TEST(Match, InfectionSpreadsOneWaveARoundInBoardOrder)
{
    Match match({.layout = layoutOf({"a.B..", ".....", "c.1.."}), .seats = TWO_HUMANS, .infection = true});
    EXPECT_TRUE(match.skipTurn().infections.empty());
    const TurnReport report = match.skipTurn();

    // (1,0) lies between both cells. Board order lets the cell at (0,0) divide first and take it,
    // so the one at (2,0) can only go right and down. The new cells do not divide again in the
    // same round, and neither the C-Cell nor the neutral cell divides.
    EXPECT_EQ(pictureOf(match.board()), (Picture{"aaBB.", "a.B..", "c.1.."}));
    EXPECT_THAT(report.infections, ElementsAre(Division{at(0, 0), {Side::Right, Side::Bottom}},
                                               Division{at(2, 0), {Side::Right, Side::Bottom}}));
    EXPECT_THAT(match.scores()[1].historyArrayOfTiles, ElementsAre(0, 3));
}

TEST(Match, ACaptureZoneIsClaimedOnlyAtTheEndOfItsOwnersTurn)
{
    Match match({.layout = layoutOf({"oo3......"}), .seats = TWO_HUMANS, .infection = true});
    match.playTurn({A, at(0, 0)});
    // Green covers one square of the zone, and Infection fills the other as Red's turn closes the
    // round. The zone is complete then, but becomes Walls only when Green's next turn ends.
    EXPECT_TRUE(match.skipTurn().promoted.none());
    EXPECT_EQ(match.position().captureZones.counter(), 9);
    EXPECT_EQ(match.skipTurn().promoted.count(), 2U);

    EXPECT_EQ(pictureOf(match.board()), Picture{"ww3......"});
    EXPECT_FALSE(match.position().captureZones.counter());
}

TEST(Match, UnclaimedZonesArePromotedAfterTenRoundsAndThreeReminders)
{
    Match match = matchOn({"ooo....."});
    match.playTurn({A, at(0, 0)});
    match.playTurn({A, at(1, 0)});
    std::vector<int> reminders;
    for (int round = 2; round <= 10; ++round)
        reminders.push_back(skipRounds(match, 1).captureReminder.value_or(0));

    // The reminders count down after rounds 7, 8 and 9. At the end of round 10 a held square
    // becomes its owner's Wall and an empty one a neutral Wall.
    EXPECT_THAT(reminders, ElementsAre(0, 0, 0, 0, 0, 3, 2, 1, 0));
    EXPECT_EQ(pictureOf(match.board()), Picture{"wW3....."});
}

TEST(Match, MovingZonesRunOutOneAtATime)
{
    Match match({.layout = layoutOf({"o.o.o"}), .seats = TWO_HUMANS, .movingCaptureZones = true});
    for (std::size_t left = 3; left > 0; --left) {
        ASSERT_EQ(match.position().captureZones.zones().size(), left);
        // Copied beforehand, because the zone that runs out is no longer in the position
        // afterwards.
        const CaptureZones before = match.position().captureZones;
        EXPECT_EQ(skipRounds(match, 10).promoted, before.activeCapturePoints() & before.capturePoints());
    }
    EXPECT_EQ(pictureOf(match.board()), Picture{"3.3.3"});
}

TEST(Match, ErosionZonesDecayOneAfterAnotherEveryThreeToSixRounds)
{
    std::set<int> waits;
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        Match match({.layout = layoutOf({"%%.%%"}), .seats = TWO_HUMANS, .seed = seed});
        for (int zone = 0; zone < 2; ++zone) {
            int rounds = 1;
            // The skip happens inside the condition, so `rounds` equals the rounds waited once the
            // loop ends. The assertion stops the loop if a zone does not decay by the sixth.
            while (skipRounds(match, 1).decayed.count() != 2)
                ASSERT_LE(++rounds, 6);
            waits.insert(rounds);
        }
        // A freshly eroded square takes part in the next chain like any other.
        match.playTurn({C, at(2, 0)});
        EXPECT_EQ(pictureOf(match.board()), Picture{"abcba"});
    }
    EXPECT_THAT(waits, ElementsAre(3, 4, 5, 6));
}

TEST(Match, UndoGoesBackToTheLatestHumanTurn)
{
    Match match = matchOn({"...."}, {{Team::Green}, {Team::Red, true}, {Team::Blue, true}, {Team::Yellow}});
    // The count goes back over the seats to the nearest human one. At the start that is Yellow,
    // one turn back, although no turn has been played, and so `undo` has to refuse.
    EXPECT_EQ(match.turnsSinceHumanTurn(), 1);
    EXPECT_FALSE(match.undo(1));
    for (int turn = 0; turn < 3; ++turn)
        match.skipTurn();
    EXPECT_EQ(match.turnsSinceHumanTurn(), 3);
    EXPECT_EQ(matchOn({"."}, {{Team::Green}, {Team::Red, true}}).turnsSinceHumanTurn(), 2);
}

TEST(Match, UndoReturnsExactlyTheEarlierPositionAndTheSameTurnsLeadToTheSameEnd)
{
    for (unsigned seed = 0; seed < 20; ++seed) {
        std::mt19937 random(seed);
        Match match = randomMatch(random, seed);
        std::vector<Match> earlier;
        while (!match.result()) {
            // One draw from 1 to 16 decides the step: 1 to 3 undoes that many turns first, if
            // there are enough, and 16 skips. `earlier` holds a copy from before each turn still
            // standing, so the copy `turns` places from its end is the one to return to.
            const int turns = static_cast<int>(random() % 16) + 1;
            if (turns <= 3 && turns <= std::ssize(earlier)) {
                ASSERT_TRUE(match.undo(turns));
                const Match& expected = *(earlier.end() - turns);
                ASSERT_TRUE(match.position() == expected.position()) << "seed " << seed;
                for (std::size_t seat = 0; seat < match.seats().size(); ++seat) {
                    ASSERT_EQ(match.scores()[seat].owned, expected.scores()[seat].owned);
                    ASSERT_EQ(match.scores()[seat].historyArrayOfTiles,
                              expected.scores()[seat].historyArrayOfTiles);
                }
                earlier.erase(earlier.end() - turns, earlier.end());
            }
            earlier.push_back(match);
            turns == 16 ? match.skipTurn() : match.playTurn(randomMove(random, match));
        }

        Position end = match.position();
        // The branch is played on without a round limit, so the limit is taken out of the expected
        // position before the two are compared.
        end.roundsLeft.reset();
        Match replay = match.branchAt(0);
        for (const TurnRecord& turn : match.turnList())
            turn.skipped ? replay.skipTurn() : replay.playTurn(turn.move());
        EXPECT_TRUE(replay.position() == end) << "seed " << seed;
    }
}

// Stored online games are replayed from their moves, so the rules must never change by accident.
TEST(Match, SeededGamesKeepTheirSignature)
{
    std::uint32_t signature = 0;
    // Twelve seeds pair each of the four seat counts with each of the three map sizes exactly
    // once.
    for (unsigned seed = 0; seed < 12; ++seed) {
        std::mt19937 random(seed);
        Match match = randomMatch(random, seed);
        while (!match.result())
            match.playTurn(randomMove(random, match));
        for (const Square square : match.board())
            signature = signature * 31 + static_cast<int>(square.state) * 5 + static_cast<int>(square.owner);
    }
    EXPECT_EQ(signature, 3645701409U);
}

}  // namespace
}  // namespace zorvanek::test

#include "Game/Core/LocalMatchTest.h"
#include "Game/Maps/MapInfo.h"

namespace zorvanek::test {
namespace {

using enum CellType;

class ComputerSignature : public LocalMatchTest {
protected:
    /// A player against two computers, on a built-in map.
    static MatchConfig threeSeats()
    {
        return configOf(MapInfo::named("Grid").layout,
                        {{Team::Green}, {Team::Red, true}, {Team::Blue, true}});
    }

    /// The player's moves, each of which the match accepts when the computers play as they should.
    static inline const std::vector<Move> HUMAN{{A, 15}, {A, 17}, {A, 18}, {A, 21},  {A, 21},
                                                {A, 26}, {A, 26}, {A, 30}, {A, 183}, {A, 197}};

    /// Plays the human seat's moves in turn, and returns the moves of the computer seats meanwhile.
    std::vector<Move> computerMovesAgainst(const std::vector<Move>& humanMoves)
    {
        const auto awaitHumanTurn = [this] {
            game().runUntil([this] { return !view().moveUnderway() && match().currentPlayerNum() == 0; },
                            "the player's turn");
        };
        for (const Move& move : humanMoves) {
            awaitHumanTurn();
            const std::size_t turns = match().turnList().size();
            play(move.type, move.location);
            if (match().turnList().size() == turns)
                throw std::runtime_error("the match refused a move of the player's");
        }
        awaitHumanTurn();
        std::vector<Move> moves;
        for (const TurnRecord& turn : match().turnList()) {
            if (match().seats()[turn.currentPlayerNum].computer)
                moves.push_back(turn.move());
        }
        return moves;
    }
};

// The computer draws only on the match's dice, which the launch's seed decides and the window does not. Any
// change of how it plays, or of what it draws on, changes this list: a change that means to writes it anew.
TEST_F(ComputerSignature, IsTheSameAtEveryWindowSize)
{
    const std::vector<Move> signature{
        {A, 21},  {A, 79},  {A, 21}, {A, 79}, {B, 21}, {Virus, 94}, {B, 108}, {B, 152}, {Virus, 21}, {A, 194},
        {C, 106}, {B, 164}, {A, 15}, {A, 90}, {B, 65}, {B, 145},    {C, 25},  {C, 192}, {A, 138},    {A, 71}};
    for (const char* resolution : {PHONE, TABLET, HD}) {
        launch({.resolution = resolution, .seed = 7});
        start(threeSeats());
        EXPECT_EQ(computerMovesAgainst(HUMAN), signature) << "at " << resolution;
    }
}

// The dice are kept with each position, so a turn that is taken back and played again meets the same answers.
TEST_F(ComputerSignature, AnUndoneTurnPlayedAgainMeetsTheSameAnswers)
{
    launch({.seed = 7});
    start(threeSeats());
    const std::vector<Move> answers = computerMovesAgainst(HUMAN);
    const std::size_t turns = match().turnList().size();
    game().tap("Zorvanek_BTN_Undo");
    game().frames(8);
    ASSERT_EQ(match().turnList().size(), turns - 3) << "the player's turn and the computers' answers";
    EXPECT_EQ(computerMovesAgainst({HUMAN.back()}), answers);
}

}  // namespace
}  // namespace zorvanek::test

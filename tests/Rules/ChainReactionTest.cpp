/*
 * Plays single moves on small pictured boards and compares the whole picture afterwards, so a move
 * that touches one square too many fails as well. `played` builds a board from a picture, makes
 * Green's move and draws the result again. The last test instead takes a chain apart into steps
 * through a `Pacer`, resumes them in random order and compares the outcome with the one a `Match`
 * reaches by itself.
 */
#include "Rules/ChainReaction.h"
#include "Support/Boards.h"

#include <gtest/gtest.h>

namespace zorvanek::test {
namespace {

using enum CellType;

Picture played(const Picture& picture, Move move, ChainRules rules = {})
{
    Board board = layoutOf(picture).board();
    EXPECT_TRUE(playMove(board, move, Team::Green, rules));
    return pictureOf(board);
}

TEST(Placement, FollowsTheTable)
{
    // What Green's A-Cell, B-Cell, C-Cell and Virus make of each target; '-' is illegal.
    const std::pair<char, std::string> table[] = {{'.', "abc-"}, {'a', "bbc-"}, {'A', "-bc."}, {'b', "-cc-"},
                                                  {'B', "--c."}, {'c', "--w-"}, {'C', "---."}, {'w', "----"},
                                                  {'W', "----"}, {'1', "-bc-"}, {'2', "--c-"}, {'3', "----"},
                                                  {' ', "----"}};
    for (const auto& [target, expected] : table) {
        std::string results;
        // The results are gathered in the order A-Cell, B-Cell, C-Cell, Virus. On Red's 'A' they
        // grow as '-', 'b', 'c', '.', which reads "-bc.".
        for (const CellType type : CELL_TYPES) {
            const Board before = layoutOf({{target}}).board();
            Board board = before;
            const bool legal = playMove(board, {type, at(0, 0)}, Team::Green);
            results += legal ? pictureOf(board)[0][0] : '-';
            EXPECT_EQ(board == before, !legal);
        }
        EXPECT_EQ(results, expected) << "on '" << target << "'";
    }
}

TEST(ChainReaction, SpreadsByLevel)
{
    struct Case {
        const char* what;
        Picture before;
        Move move;
        Picture after;
    };
    // In ".B2AAB" the C-Cell at the left lifts 'B' and then '2' to C, and the second of these
    // lifts the A-Cells to B. The last 'B' stays, because a cell that this move has just raised to
    // B does not raise it further.
    const Case cases[] = {
        {"an A-Cell sets off nothing", {"A.a", "..."}, {A, at(1, 0)}, {"Aaa", "..."}},
        {"a B-Cell takes connected A-Cells of anybody",
         {".A1eB", "....."},
         {B, at(0, 0)},
         {"bbbbB", "aaaa."}},
        {"a C-Cell in the open makes a diamond",
         Picture(5, "....."),
         {C, at(2, 2)},
         {"..a..", ".aba.", "abcba", ".aba.", "..a.."}},
        {"a C-Cell raises each cell once only", {".B2AAB"}, {C, at(0, 0)}, {"cccbbB"}},
        {"a C-Cell raises what the same move filled", {"A.", ".B"}, {C, at(0, 1)}, {"bb", "cc"}},
        {"a Wall takes connected C-Cells only", {"cCgBC", ".A..."}, {C, at(0, 0)}, {"wwwBC", ".A..."}},
        {"a Virus empties its level, the mover's included",
         {"B2bAB", "WC..."},
         {Virus, at(0, 0)},
         {"...AB", "WC..."}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(played(each.before, each.move), each.after) << each.what;
}

TEST(ChainReaction, SimpleRulesNeitherSpreadFillsNorUpgrade)
{
    // Here the B-Cells beside the C-Cell do not go on to fill their empty neighbours with A-Cells.
    EXPECT_EQ(played({"...", "..."}, {C, at(0, 0)}, SIMPLE_CHAIN), (Picture{"cb.", "b.."}));
    EXPECT_EQ(played({"A.", ".B"}, {C, at(0, 1)}, SIMPLE_CHAIN), (Picture{"ba", "cc"}));
}

TEST(ChainReaction, StopsAtTheEdgesOfABoardWithoutARing)
{
    Board board = MapLayout::parse("", MapSize::Large).board();
    // Locations run down the columns, so these are the four corners. Each keeps a quarter of the
    // diamond: one C-Cell, two B-Cells and three A-Cells, six squares.
    for (const int corner : {0, board.rows() - 1, board.size() - board.rows(), board.size() - 1})
        EXPECT_TRUE(playMove(board, {C, corner}, Team::Green));

    EXPECT_EQ(std::ranges::count(board, Team::Green, &Square::owner), 4 * 6);
    EXPECT_FALSE(playMove(board, {A, -1}, Team::Green));
    EXPECT_FALSE(playMove(board, {A, board.size()}, Team::Green));
    EXPECT_FALSE(playMove(board, {static_cast<CellType>(7), 100}, Team::Green));
}

struct ShufflingPacer : Pacer {
    void pace(ChainReaction&, const ChainStep& step) override { waiting.push_back(step); }

    void finish(ChainReaction& chain, std::mt19937& random)
    {
        while (!waiting.empty()) {
            std::swap(waiting.back(), waiting[random() % waiting.size()]);
            // Copied before `pop_back` destroys the element. The loop looks at the vector again
            // after each `resume`, so steps that arrive meanwhile are resumed too.
            const ChainStep step = waiting.back();
            waiting.pop_back();
            chain.resume(step);
        }
    }

    std::vector<ChainStep> waiting;
};

TEST(ChainReaction, OutcomeIsTheSameInWhateverOrderStepsAreResumed)
{
    for (unsigned seed = 0; seed < 20; ++seed) {
        std::mt19937 random(seed);
        Match match({.layout = randomLayout(random, MAP_SIZES[seed % 3], false),
                     .seats = {{Team::Green}, {Team::Red}}});
        while (!match.result()) {
            const Move move = randomMove(random, match);
            // Copied before `playTurn` changes the match, so both chains start from the same
            // board.
            Board paced = match.board();
            ChainReaction chain(paced);
            ShufflingPacer pacer;
            ASSERT_TRUE(chain.changeState(move, match.currentSeat().team, pacer));
            pacer.finish(chain, random);

            match.playTurn(move);
            ASSERT_TRUE(paced == match.board()) << "seed " << seed << ", turn " << match.turnList().size();
        }
    }
}

}  // namespace
}  // namespace zorvanek::test

/*
 * Checks what an OnlineMatch works out from a board layout and the turns logged in a GameEntity:
 * the end, each seat's result, domination, cells booked and when a Virus is back in stock. The
 * match is built from the record, so a surrender has to be entered in the game before the
 * OnlineMatch is made.
 */
#include "Game/OnlinePlay/Match/OnlineMatch.h"

#include "Game/OnlinePlay/Match/QuickGame.h"
#include "Support/Boards.h"

#include <gmock/gmock.h>

namespace zorvanek::test {
namespace {

using enum CellType;

// Ann is added first and has seat 0, Bob seat 1; surrendered and the letters in results follow
// that order.
GameEntity gameOf(const std::vector<Move>& moves)
{
    GameEntity game{.numOfPlayers = 2};
    game.addPlayer("ann", "Ann");
    game.addPlayer("bob", "Bob");
    logMoves(game, moves);
    return game;
}

TEST(OnlineMatch, JudgesTheEndForBothSeats)
{
    struct Case {
        const char* name;
        Picture board;
        std::vector<Move> moves;
        int surrendered;
        std::string results;
        bool domination;
    };
    const Case cases[]{
        {"full board", {"aa.A"}, {{A, at(2, 0)}}, NOT_FOUND, "WL", false},
        {"the mover loses", {".AAA"}, {{A, at(0, 0)}}, NOT_FOUND, "LW", false},
        {"tie", {"a.AA"}, {{A, at(1, 0)}}, NOT_FOUND, "TT", false},
        {"Walls on half", {"wc.."}, {{C, at(1, 0)}}, NOT_FOUND, "WL", true},
        {"the leader surrenders", {"aa.."}, {}, 0, "LW", false},
        {"a surrender outweighs a tie", {"a.AA"}, {{A, at(1, 0)}}, 1, "WL", false},
        {"a surrender outweighs Walls", {"wc.."}, {{C, at(1, 0)}}, 0, "LW", false},
        {"turns after the end", {"aa.A"}, {{A, at(2, 0)}, {Virus, at(0, 0)}}, NOT_FOUND, "WL", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        GameEntity game = gameOf(each.moves);
        if (each.surrendered != NOT_FOUND)
            game.surrender(each.surrendered);
        const OnlineMatch online(layoutOf(each.board), game);
        ASSERT_TRUE(online.over());
        // A turn logged after the end must not count, so the last case stays at 1 with two moves
        // logged.
        EXPECT_LE(online.turnCount(), 1);
        std::string results;
        // Each number becomes that many letters, so a seat with no outcome or with two makes the
        // string differ as well.
        for (const OnlinePlayerRankData& seat : online.results(game))
            results += std::string(seat.win, 'W') + std::string(seat.lose, 'L') + std::string(seat.tie, 'T');
        EXPECT_EQ(results, each.results);
        EXPECT_EQ(online.domination(), each.domination);
    }
}

TEST(OnlineMatch, BooksAllThatAVirusDestroysToItsPlayer)
{
    GameEntity game = gameOf({{A, at(0, 2)}, {Virus, at(0, 0)}});
    game.surrender(0);
    const auto results = OnlineMatch(layoutOf({"aaA1", "....", "...B"}), game).results(game);
    EXPECT_EQ(results[0].id, "ann");
    EXPECT_EQ(results[0].numCellsCreated, 3);
    EXPECT_EQ(results[0].numCellsDestroyed, 0);
    EXPECT_EQ(results[1].nickname, "Bob");
    EXPECT_EQ(results[1].numCellsDestroyed, 3) << "two of Ann's and one of his own, but not the neutral one";
    // Of the 4 x 3 squares only the B in the corner is left to Bob.
    EXPECT_DOUBLE_EQ(results[1].percentBoardOwned, 100.0 / 12);
}

TEST(OnlineMatch, AVirusIsBackForThePlayersNinthTurn)
{
    const Move pass{A, -1};
    std::vector<Move> moves{{Virus, at(0, 0)}, pass};
    // The first two entries put Ann on her second turn and each round adds one turn per seat, so
    // at 9 the log holds 16.
    for (int turn = 2; turn <= 9; ++turn) {
        const OnlineMatch online(layoutOf({"A.A."}), gameOf(moves));
        EXPECT_EQ(online.match().isLegal({Virus, at(2, 0)}), turn == 9) << turn;
        moves.insert(moves.end(), {pass, pass});
    }
}

}  // namespace
}  // namespace zorvanek::test

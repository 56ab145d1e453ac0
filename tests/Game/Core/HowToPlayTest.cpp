/*
 * Drives the tutorial both ways it can open, by itself at a first local match and from the help
 * button. The fixture starts a match, opens the tutorial over it and then polls the teaching board
 * until an expected picture appears. Some tests change pages in mid-demonstration, so that steps
 * left over from the old page would spoil the new picture.
 */
#include "Game/Core/HowToPlay/InGameTutorial.h"
#include "Game/Core/HowToPlay/TeachingBoard.h"
#include "Game/Core/LocalMatchTest.h"
#include "Game/Main.h"

namespace zorvanek::test {
namespace {

class HowToPlayTest : public LocalMatchTest {
protected:
    void openFromMatch(drive::Options options)
    {
        launchToMenu(std::move(options));
        start({"....", "...."});
        game().tap("Zorvanek_BTN_Help");
        game().wait("Starting the Game");
    }

    /// Counted from 1.
    void tapMark(int page) { game().tap(StageMetrics::tenths(5 + 0.3 * (page - 3.5), 7.8)); }

    // Moves every square one column and one row on before the comparison. The last column then
    // lands on index columns(), hence the extra column and row.
    Picture demo()
    {
        const Board& board = game().find<TeachingBoard>()->board();
        Board framed(board.columns() + 1, board.rows() + 1);
        for (int location = 0; location < board.size(); ++location)
            framed[framed.locationAt(board.columnOf(location) + 1, board.rowOf(location) + 1)] =
                board[location];
        return pictureOf(framed);
    }

    void awaitDemo(const Picture& picture)
    {
        // Row 1 of the picture doubles as the label of the wait, so an awaited picture needs at
        // least two rows.
        game().runUntil([&] { return demo() == picture; }, picture[1]);
    }
};

TEST_F(HowToPlayTest, OpensByItselfOnTheFirstLocalMatchOnly)
{
    // The second launch finds the tutorial already seen. Its expected count of 0 also relies on
    // the call list starting empty at each launch.
    for (const bool first : {true, false}) {
        launchToMenu({.services = true}).game().main().initGameManager(configOf(layoutOf({"...."})));
        game().runUntil([&] { return game().find<GameManager>()->started(); }, "the title to go");
        EXPECT_EQ(game().find<InGameTutorial>() != nullptr, first);
        EXPECT_EQ(std::ranges::count(game().services().calls, "analytics.logEvent Ingame Tutorial"),
                  first ? 1 : 0);
    }
}

TEST_F(HowToPlayTest, EveryDemonstrationLandsAndRepeatsInHD)
{
    struct Scene {
        const char* title;
        Picture before;
        Picture after;
    };
    const Picture standOff{"bbbBBB", "cccCCC", "bbbBBB"};
    const std::vector<Scene> scenes{
        {"Evolve and Spread", {"......", ".a..b.", "......"}, {".a..b.", "ababcb", ".a..b."}},
        {"Locking Down", standOff, {"bbbBBB", "wwwwww", "bbbBBB"}},
        {"Conquer", {"......", ".AAAA.", "......"}, {".aaaa.", "abbbba", ".aaaa."}},
        {"The Virus", standOff, {"bbbBBB", "......", "bbbBBB"}}};

    openFromMatch({.resolution = HD});
    game().tap("Zorvanek_BTN_Back");  // on the first page, only the forward arrow shows
    EXPECT_TRUE(game().shows("Tools"));
    for (const Scene& scene : scenes) {
        game().tap(StageMetrics::tenths(7.2, 5));
        EXPECT_TRUE(game().shows(scene.title));
        EXPECT_EQ(demo(), scene.before);
        awaitDemo(scene.after);
        // Seeing the starting picture again after the final one proves that the demonstration
        // loops.
        awaitDemo(scene.before);
    }
    game().tap("Zorvanek_BTN_Back");  // and on the last, only the backward one
    EXPECT_TRUE(game().shows("Conquer"));
}

TEST_F(HowToPlayTest, LeavingAPageCallsOffWhatItStillHadToShow)
{
    openFromMatch({.resolution = PHONE});
    tapMark(6);
    awaitDemo({"bbbBBB", "...CCC", "bbbBBB"});
    tapMark(3);
    const Picture afterFirstMove{".a....", "aba.b.", ".a...."};
    awaitDemo(afterFirstMove);
    // Tapping the mark of the page already open restarts it, so five frames later the starting
    // picture must be back.
    tapMark(3);
    game().frames(5);
    EXPECT_EQ(demo(), (Picture{"......", ".a..b.", "......"}));
    awaitDemo(afterFirstMove);

    game().tap("Zorvanek_BTN_X");
    EXPECT_FALSE(game().find<InGameTutorial>());
    // Gives leftover steps time to act before the match underneath is played.
    game().frames(120);
    play(CellType::A, at(0, 0));
    EXPECT_EQ(match().turnList().size(), 1U);
}

}  // namespace
}  // namespace zorvanek::test

/*
 * Checks the windows that open over a match: tips, options, the quit question and the victory
 * screen. The sentences and the verdict are tested directly from tables, while the other tests tap
 * through a running match to see which layer receives a touch. Timing matters in those, because a
 * window may still be closing, or an old tip still counting down, when the next tap arrives.
 */
#include "Game/Core/LocalMatchTest.h"
#include "Game/Core/Overlays/TipWindow.h"
#include "Game/Core/Overlays/VictoryScreen.h"
#include "Game/UI/Achievements/Achievements.h"
#include "Game/Utils/KX_Button.h"

namespace zorvanek::test {
namespace {

class Overlays : public LocalMatchTest {
protected:
    // Returns the first text that matches exactly, or a default Point when it is not on screen. A
    // caller therefore has to ask while the text is still shown.
    Point centerOf(std::string_view text)
    {
        const std::vector<drive::ShownText> texts = game().texts();
        const auto found = std::ranges::find(texts, text, &drive::ShownText::text);
        return found == texts.end() ? Point() : found->box.center();
    }
};

TEST(TipWindow, NamesTheReasonOfEveryRefusal)
{
    using enum CellState;
    // One row pairs a played type with the targets that share a sentence. An empty sentence stands
    // for moves that need no refusal, such as C on an empty square. Because CellState is opened
    // with using enum, the played type has to be written out in full.
    struct Case {
        CellType played;
        std::vector<CellState> targets;
        const char* sentence;
    };
    const std::vector<Case> cases{
        {CellType::A, {A, NeutralA}, "A-Cells may only be played on an empty space or your own-A Cells"},
        {CellType::A, {B, NeutralB}, "A-Cells may not be played on B-Cells"},
        {CellType::A, {C}, "A-Cells may not be played on C-Cells"},
        {CellType::A, {Wall, NeutralWall}, "A-Cells may not be played on Wall Cells"},
        {CellType::B, {B, NeutralB}, "B-Cells may not be played on enemy B-Cells"},
        {CellType::B, {C}, "B-Cells may not be played on C-Cells"},
        {CellType::B, {Wall, NeutralWall}, "B-Cells may not be played on Wall Cells"},
        {CellType::C, {C}, "C-Cells may not be played on enemy C-Cells"},
        {CellType::C, {Wall, NeutralWall}, "C-Cells may not be played on Wall Cells"},
        {CellType::C, {Empty, A, NeutralB, Void}, ""},
        {CellType::Virus, {Empty}, "A Virus must be played on a cell"},
        {CellType::Virus, {A, B, C}, "A Virus may not be played on your own cells"},
        {CellType::Virus, {Wall, NeutralWall}, "A Virus may not be played on Wall Cells"},
        {CellType::Virus, {NeutralA, NeutralB}, "A Virus may not be played on neutral cells"},
    };
    for (const Case& each : cases)
        for (const CellState target : each.targets)
            EXPECT_EQ(TipWindow::sentence(each.played, target), each.sentence);
}

TEST_F(Overlays, ATappedTipKeepsTheTapFromTheBoardAndDoesNotCloseTheNextOne)
{
    launch({.resolution = PHONE});
    start(Picture{"A."});
    tapCell(at(0, 0));
    game().frames(60);
    // Lands on the tip, which closes without passing the touch on. Otherwise an A cell would be
    // placed on this empty square.
    tapCell(at(1, 0));
    EXPECT_FALSE(game().shows("Quick Tip"));
    EXPECT_TRUE(match().turnList().empty());

    tapCell(at(0, 0));
    // The first tip was closed after 60 frames. If its countdown lived on, it would close this
    // second tip well before frame 80. The new tip has to run its own time and be gone ten frames
    // later.
    game().frames(80);
    EXPECT_TRUE(game().shows("Quick Tip"));
    game().frames(10);
    EXPECT_FALSE(game().shows("Quick Tip"));
}

TEST_F(Overlays, TheOptionsHideTheTopBarAndUndoAndQuitTakesOnlyItsFirstAnswer)
{
    launch();
    GameManager& manager = start(Picture{"a.."});
    game().tap("Zorvanek_BTN_Options");
    game().frames(20);
    // The switch stands level with its label, so the tap takes its height from the text and its
    // horizontal place from a fixed column.
    for (const char* label : {"Show Top Bar", "Show Undo"})
        game().tap({StageMetrics::tenths(6.5, 0).x, centerOf(label).y});
    EXPECT_FALSE(view().percentBar().visible() || manager.undoButton().visible());
    game().tap("Zorvanek_BTN_X");
    game().waitUntilGone("Options");

    game().tap("Zorvanek_BTN_X");
    game().tap("No");
    // Taps the position, since the window is already closing after No. A second answer taken here
    // would forfeit the match.
    game().tap(centerOf("Yes"));
    game().waitUntilGone("Quit");
    EXPECT_FALSE(match().result());
}

TEST_F(Overlays, TheVerdictChoosesTitleEmblemAndAchievements)
{
    struct Case {
        MatchResult result;
        const char* title;
        const char* emblem;
        bool tieEarned;
        bool dominationEarned;
    };
    const std::vector<Seat> seats{{Team::Blue, true}, {Team::Yellow}};
    launchToMenu({.resolution = PHONE});
    // What is earned stays earned, so the cases that earn nothing come first.
    for (const Case& each :
         {Case{{.winners = {0}, .domination = true}, "VICTORY", "BlueVictory_Slice", false, false},
          Case{{.winners = {1}}, "VICTORY", "YellowVictory_Slice", false, false},
          Case{{.winners = {0, 1}}, "TIE", "Tie_Slice", true, false},
          Case{{.winners = {0, 1}, .domination = true}, "DOMINATION VICTORY", "Tie_Slice", true, true}}) {
        auto& screen =
            game().game().stage().root().add<VictoryScreen>(Verdict::of(each.result, seats), [] {});
        EXPECT_TRUE(game().shows(each.title) && game().shows(each.emblem)) << each.title << each.emblem;
        EXPECT_EQ(MainStatics::achievements->isComplete(Achievement::TIE_GAME), each.tieEarned);
        EXPECT_EQ(MainStatics::achievements->isComplete(Achievement::DOMINATION_GAME), each.dominationEarned);
        // Removed before the next case, or its title and emblem could still be found and make that
        // check pass wrongly.
        screen.dispose();
    }
}

}  // namespace
}  // namespace zorvanek::test

/*
 * Plays the campaign through the running application by tapping what the screen shows, then checks
 * the matches, the save and the achievements that come of it. openCampaign launches, puts a
 * progress into the save if it is given one, and reaches the map; startLevel goes from there into
 * a match; playToVictory repeats playWell, which ends each move by awaiting the next turn. The
 * save ties these steps together, since a later launch reads what an earlier one left. The helpers
 * that play need a started match, so they come after startLevel.
 */
#include "Game/Campaign/CampaignTest.h"

#include "Game/Campaign/Campaign.h"
#include "Game/Campaign/Level.h"
#include "Game/Campaign/MapGeometry.h"
#include "Game/UI/Achievements/Achievements.h"
#include "Platform/SaveStore.h"

namespace zorvanek::test {
namespace {

using enum Difficulty;
using testing::Contains;

// Bounds playToVictory, so that a level the adviser keeps losing ends in an exception instead of
// an endless run.
constexpr int MOST_ATTEMPTS = 30;

}  // namespace

// Earlier levels need not be in the list: {4} alone is enough to open level 6.
CampaignProgress CampaignTest::withWins(std::initializer_list<int> levels)
{
    CampaignProgress progress;
    for (const int level : levels)
        progress.recordWin(level, 0, Easy);
    return progress;
}

// Passing {} gives an empty optional, not an empty progress, so the campaign goes on from whatever
// the previous launch saved. The save is filled before the menu is reached, so the map opens on
// the new progress.
void CampaignTest::openCampaign(const std::optional<CampaignProgress>& progress, drive::Options options)
{
    launch(std::move(options)).save().set("AnimationsOn", false);
    if (progress)
        game().save().set(CampaignProgress::SAVE_KEY, progress->document());
    reachMenu().tap("Single Player");
    // The taps that follow are meant for the map, so the menu has to be gone first.
    game().waitUntilGone("Single Player");
}

void CampaignTest::startLevel(int level, std::optional<int> subLevel)
{
    // Levels and sub-levels count from 0 but are labelled from 1: startLevel(10, 1) taps "11",
    // then "2". Without a sub-level, the one the window has already chosen is started.
    game().tap(std::to_string(level + 1));
    if (subLevel)
        game().tap(std::to_string(*subLevel + 1));
    game().tap("Start");
    awaitStart();
}

void CampaignTest::awaitStart()
{
    // The manager may not exist yet just after the tap, so its absence counts as not started.
    const auto started = [this] {
        const auto* manager = game().find<GameManager>();
        return manager && manager->started();
    };
    game().runUntil(started, "the match");
}

void CampaignTest::awaitTurn()
{
    const MatchView& shown = view();
    const Match& played = shown.match();
    // The result is part of the condition because a match that ends on a computer's move never
    // comes back to player 0, and the wait would not end.
    game().runUntil(
        [&] { return !shown.moveUnderway() && (played.result() || played.currentPlayerNum() == 0); },
        "the player's turn");
}

void CampaignTest::playWell()
{
    // A copy, so raising the difficulty makes the adviser strong and leaves the opponents of the
    // running match as they are.
    AISettings settings = game().find<GameManager>()->config().ai;
    settings.difficultyLevel = Hard;
    AI adviser(settings, match().seats(), match().position());
    adviser.copyBoard(match().position());
    // A refused move leaves the turn list as long as it was. It must be caught here: with player 0
    // still to move, awaitTurn would return at once and playToVictory could go round on the same
    // position for ever.
    const std::size_t turns = match().turnList().size();
    drive::play(game(), adviser.chooseMove().value());
    if (match().turnList().size() == turns)
        throw std::runtime_error("the match refused a move");
    awaitTurn();
}

// Returns with the match won and its final screen still up, so the caller decides how to leave it.
// A defeat leads to a retry of the same level, which must not alter the saved progress.
void CampaignTest::playToVictory(const Action& opening)
{
    for (int attempt = 0; attempt < MOST_ATTEMPTS; ++attempt) {
        opening();
        while (!match().result())
            playWell();
        if (match().result()->isWinner(0))
            return;
        // Taken after the defeat and before the retry, so the comparison below covers just what
        // retrying writes.
        const CampaignProgress before = savedProgress();
        game().tap("Retry");
        // awaitStart asks only whether a manager has started and cannot tell the lost match from
        // the new one, so the old screen must go first.
        game().waitUntilGone("Retry");
        awaitStart();
        EXPECT_EQ(savedProgress(), before);
    }
    throw std::runtime_error("the computer won every time");
}

// A missing key is read as an empty text, which fromDocument turns into no progress.
CampaignProgress CampaignTest::savedProgress()
{
    return CampaignProgress::fromDocument(game().save().getText(CampaignProgress::SAVE_KEY).value_or(""));
}

bool CampaignTest::earned(Achievement achievement)
{
    return MainStatics::achievements->isComplete(achievement);
}

// The document is cut short and so counts as no progress: only level 0 is open, and tapping "2"
// brings no window.
TEST_F(CampaignTest, OnlyOpenLevelsHaveAWindowAndLookingAroundChangesNothing)
{
    launch({.services = true}).save().set(CampaignProgress::SAVE_KEY, "<saveData><Progress>0,1");
    reachMenu().tap("Single Player");
    game().tap("2");
    // A window that must not come cannot be waited for, so it gets thirty frames in which to
    // appear.
    game().frames(30);
    EXPECT_FALSE(game().shows("Start"));
    EXPECT_EQ(game().save().getInt("GameLength"), 100);

    game().tap("1");
    game().wait("Getting Started: Learn how to place those first few cells.");
    game().tap("Zorvanek_BTN_X");
    game().tap("Zorvanek_BTN_Back");
    game().tap("Multiplayer");
    EXPECT_FALSE(game().find<GameManager>());
    EXPECT_FALSE(game().find<Campaign>());
    EXPECT_THAT(game().services().calls, Contains("analytics.endTimedEvent Campaign"));
    // The raw text is compared because this one parses to an empty progress, so savedProgress
    // would not notice an empty document written over it.
    EXPECT_EQ(game().save().getText(CampaignProgress::SAVE_KEY), "<saveData><Progress>0,1");
}

TEST_F(CampaignTest, OpeningTheMapLeavesTheMatchLimitsAlone)
{
    openCampaign(withWins({0, 1, 2, 3, 4, 6, 8, 10}));
    EXPECT_FALSE(game().save().has("GameLength"));
    EXPECT_FALSE(game().save().has("TurnLength"));
}

// Checks each link of the level graph in both resolutions and at three densities. The lines belong
// to the later level, so connectors(next) must have an end near the earlier node and an end near
// its own.
TEST_F(CampaignTest, LinesRunFromNodeToNodeWithOrWithoutAFitting)
{
    for (const char* resolution : {PHONE, TABLET}) {
        openCampaign({}, {.resolution = resolution});
        const double cell = MainStatics::texture("Cell_Small").width() * campaign_map::NODE_SCALE;
        for (const int density : {96, 235, 316}) {
            StageMetrics::sPixelsPerInch = density;
            const auto touches = [&](int level, int other) {
                // Line ends are relative to the node that owns them, so the target is a difference
                // of positions; for a node and itself it is zero.
                const Point target = campaign_map::nodePosition(other) - campaign_map::nodePosition(level);
                return std::ranges::any_of(campaign_map::connectors(level),
                                           [&](const campaign_map::Line& line) {
                                               // Either end may be the near one, so the direction
                                               // in which a line is drawn does not matter.
                                               return std::min((line.from - target).length(),
                                                               (line.to - target).length()) < 0.75 * cell;
                                           });
            };
            for (const LevelInfo& level : campaignLevels()) {
                for (const int next : level.nextLevels)
                    EXPECT_TRUE(touches(next, level.levelNumber) && touches(next, next))
                        << resolution << " at " << density << ": " << level.levelNumber << " to " << next;
            }
        }
    }
}

TEST_F(CampaignTest, EveryLevelAndSubLevelStartsFromItsWindow)
{
    // Winning every map beforehand unlocks every sub-level, so the loop can start them in any
    // order.
    CampaignProgress progress;
    for (const LevelInfo& level : campaignLevels()) {
        for (int subLevel = 0; subLevel < std::ssize(level.maps); ++subLevel)
            progress.recordWin(level.levelNumber, subLevel, Easy);
    }
    openCampaign(progress);
    for (const LevelInfo& level : campaignLevels()) {
        for (int subLevel = 0; subLevel < std::ssize(level.maps); ++subLevel) {
            SCOPED_TRACE(testing::Message() << level.levelNumber << "." << subLevel);
            const LevelMap& map = level.maps[subLevel];
            // Where numOfSublevels() is zero the level's map still passes through this loop as
            // sub-level 0, but no number is tapped for it.
            startLevel(level.levelNumber,
                       level.numOfSublevels() > 0 ? std::optional(subLevel) : std::nullopt);
            EXPECT_EQ(match().board(), map.layout.board());
            EXPECT_EQ(std::ssize(match().seats()), map.numOfPlayers);
            EXPECT_EQ(match().position().roundsLeft.has_value(), map.gameLength != GAME_LENGTH.unlimited);
            game().tap("Zorvanek_BTN_X");
            game().tap("Campaign");
        }
    }
}

TEST_F(CampaignTest, TheLastSubLevelEarnsTheMarkAndTheAchievementForGood)
{
    // Sub-levels 1 to 4 are won at Medium and only 0 is lacking, so a single victory completes the
    // level at that difficulty.
    CampaignProgress progress = withWins({0, 1, 2, 3, 4, 6, 8});
    for (const int subLevel : {1, 2, 3, 4})
        progress.recordWin(10, subLevel, Medium);
    openCampaign(progress, {.services = true});
    // A new launch shows Easy, so the difficulty has to be picked here for the win to count as
    // Medium, logged as Difficulty=2.
    game().tap("Yellow_Stage01");
    startLevel(10, 0);
    EXPECT_EQ(match().position().roundsLeft, 10);
    playToVictory();
    game().tap("Next Level");

    game().wait(achievementInfo(Achievement::CAMPAIGN_7_2_MEDIUM).description);
    EXPECT_THAT(game().services().calls, Contains("analytics.logEvent Campaign Level Complete Difficulty=2 "
                                                  "LevelName=Lightning LevelNumber=10 Outcome=true"));
    // Launches again without touching the progress, so what follows rests on what was saved.
    openCampaign({});
    EXPECT_TRUE(game().shows("5/5"));
    EXPECT_TRUE(game().shows("Zorvanek_DifficultyCell_Med"));
    EXPECT_TRUE(game().shows("Campaign Difficulty: Easy"));
    EXPECT_TRUE(earned(Achievement::CAMPAIGN_7_2_MEDIUM));
    EXPECT_FALSE(earned(Achievement::CAMPAIGN_7_2_EASY));
    // The last sub-level is chosen although sub-level 0 was the one just played.
    EXPECT_EQ(game().find<Campaign>()->level(10).chosenSubLevel(), 4);
}

TEST_F(CampaignTest, AWinCountsEvenIfRetriedAndLeavingDoesNot)
{
    const CampaignProgress before = withWins({0, 1, 2, 3, 4, 6, 8});
    openCampaign(before, {.resolution = PHONE});
    startLevel(10, 1);  // which is locked
    // Sub-level 0 is Small and sub-level 1 Medium, so the width shows that the tap on the locked
    // one changed nothing.
    EXPECT_EQ(match().board().columns(), columnsOf(MapSize::Small));
    game().tap("Zorvanek_BTN_X");
    game().tap("Campaign");
    EXPECT_EQ(savedProgress(), before);

    startLevel(10);
    playToVictory();
    // Retrying straight from the victory, without going on, must not lose the win.
    game().find<GameManager>()->retryGame();
    EXPECT_TRUE(match().turnList().empty());
    EXPECT_EQ(savedProgress(), withWins({0, 1, 2, 3, 4, 6, 8, 10}));
    // One of five sub-levels is not enough for the achievement.
    EXPECT_FALSE(earned(Achievement::CAMPAIGN_7_2_EASY));

    game().tap("Zorvanek_BTN_X");
    game().tap("Campaign");
    startLevel(10, 1);
    EXPECT_EQ(match().board().columns(), columnsOf(MapSize::Medium));
}

// The final is reached here by way of levels 5, 7 and 9. The achievement is earned at once, but
// its card waits until the credits are closed.
TEST_F(CampaignTest, TheFirstWinOfTheFinalRollsTheCredits)
{
    openCampaign(withWins({0, 1, 2, 3, 4, 5, 7, 9}));
    startLevel(FINAL_LEVEL);
    playToVictory();
    game().tap("Next Level");
    game().wait("Created By");
    EXPECT_TRUE(earned(Achievement::CAMPAIGN_8_EASY));
    const char* const card = achievementInfo(Achievement::CAMPAIGN_8_EASY).description;
    game().frames(3 * FRAMES_PER_SECOND);
    EXPECT_FALSE(game().shows(card)) << "under the credits";
    game().tap("Zorvanek_BTN_X");
    game().wait(card);
    // Opening the window of level 11 shows that the map takes taps again after the credits.
    game().tap("12");
    game().wait("Start");
}

TEST_F(CampaignTest, ClosingAnywhereAfterAWinKeepsItJustAsGoingOnDoes)
{
    const CampaignProgress before = withWins({0, 1, 2, 3, 4, 5, 7, 9});
    CampaignProgress after = before;
    after.recordWin(FINAL_LEVEL, 0, Easy);
    const char* const card = achievementInfo(Achievement::CAMPAIGN_8_EASY).saveKey;
    // Takes the store as a parameter so that the same check serves the file on disk and the save
    // of the next launch.
    const auto expectKept = [&](const SaveStore& save) {
        EXPECT_EQ(CampaignProgress::fromDocument(save.getText(CampaignProgress::SAVE_KEY).value_or("")),
                  after);
        EXPECT_EQ(save.getInt(card), Achievements::COMPLETE);
    };

    // A name for the trace, and the steps that lead from the victory screen to the place where the
    // game is closed.
    struct Ending {
        const char* where;
        Action reach;
    };
    // Going on to the map has to stay first, since its saved value becomes the measure for the
    // others.
    const Ending endings[]{
        {"going on to the map",
         [this] {
             game().tap("Next Level");
             game().tap("Zorvanek_BTN_X");
             game().waitUntilGone("Created By");
         }},
        {"on VICTORY", [] {}},
        {"on the statistics",
         [this] {
             game().tap("View Stats");
             game().wait("Leave Game");
         }},
        {"on the credits",
         [this] {
             game().tap("Next Level");
             game().wait("Created By");
         }},
    };
    std::optional<SaveStore::Value> goingOn;
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.where);
        // The achievement of the previous round is still in the save and would let the check pass
        // without a new win. It is removed in a launch of its own, so the one that plays starts
        // without it.
        launch().save().remove(card);
        openCampaign(before);
        startLevel(FINAL_LEVEL);
        playToVictory();
        game().wait("Next Level");
        ending.reach();

        {
            // A game that closes writes its save once more, which would hide a win kept only in memory.
            SCOPED_TRACE("on disk before the window closes");
            // A second store on the same directory sees what has been written to disk while the
            // game is still running.
            expectKept(SaveStore(game().save().file().parent_path()));
        }
        launch();  // as the window closes
        expectKept(game().save());
        const std::optional<SaveStore::Value> stored = game().save().get(CampaignProgress::SAVE_KEY);
        if (!goingOn)
            goingOn = stored;
        // Compares the stored values themselves and not the parsed progress, so a difference in
        // how they are written shows too.
        EXPECT_EQ(stored, goingOn) << "as going on writes it";
    }
}

// Leaves after one move, while the match is still undecided, and looks at the save only after a
// new launch.
TEST_F(CampaignTest, ClosingBeforeTheEndOfAMatchRecordsNothing)
{
    const CampaignProgress before = withWins({0, 1, 2, 3, 4, 6, 8});
    openCampaign(before);
    startLevel(10);
    playWell();
    game().tap("Zorvanek_BTN_X");
    game().wait("Retry");

    launch();
    EXPECT_EQ(savedProgress(), before);
    EXPECT_FALSE(game().save().has(achievementInfo(Achievement::CAMPAIGN_7_2_EASY).saveKey));
}

}  // namespace zorvanek::test

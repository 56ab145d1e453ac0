/*
 * Checks how CampaignProgress turns wins into open levels, unlocked sub-levels and marks, and how
 * it gets through its saved document. Wins are recorded in memory and compared after a round trip,
 * while hand-written documents show what is dropped when the text is damaged or senseless.
 */
#include "Game/Campaign/CampaignProgress.h"

#include <gmock/gmock.h>

namespace zorvanek::test {
namespace {

using enum Difficulty;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<int> openLevels(const CampaignProgress& progress)
{
    std::vector<int> open;
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        if (progress.isOpen(level))
            open.push_back(level);
    }
    return open;
}

// The marks go in as they are, so a test can also pass senseless ones.
std::string subLevelElement(int number, const std::string& marks)
{
    return "<sublevel><levelNumber>" + std::to_string(number) +
           "</levelNumber><subLevelArrayOfCompletedDifficulties>" + marks +
           "</subLevelArrayOfCompletedDifficulties></sublevel>";
}

TEST(ProgressTest, WinsOpenLevelsAlongTheGraphAndSurviveTheDocument)
{
    CampaignProgress progress;
    EXPECT_THAT(openLevels(progress), ElementsAre(0));
    for (const int level : {0, 1, 2, 3, 4, 6})
        progress.recordWin(level, 0, Easy);
    // Winning level 4 opens both 5 and 6, and winning 6 opens 8.
    EXPECT_THAT(openLevels(progress), ElementsAre(0, 1, 2, 3, 4, 5, 6, 8));
    EXPECT_TRUE(progress.isUnlocked(6, 1));
    EXPECT_FALSE(progress.isUnlocked(6, 2));

    progress.recordWin(5, 0, Hard);
    progress.recordWin(5, 0, Easy);
    progress.recordWin(5, 0, Hard);
    progress.recordWin(4, 0, Medium);
    const std::string document = progress.document();
    // Levels are listed in the order in which they were won, so 6 stands before 5.
    EXPECT_THAT(document, testing::StartsWith("<saveData><Progress>0,1,2,3,4,6,5</Progress><level>"));
    EXPECT_THAT(document, HasSubstr("<levelNumber>4</levelNumber><arrayOfCompletedDifficulties>1,2<"));
    // Hard, Easy and Hard again leave "3,1": the order of the first wins, without the repeat.
    EXPECT_THAT(document, HasSubstr(subLevelElement(0, "3,1")));
    EXPECT_EQ(CampaignProgress::fromDocument(document), progress);

    for (const int level : {8, 10})
        progress.recordWin(level, 0, Easy);
    // One branch, 6, 8 and 10, is enough for the final. Level 9 stays closed because 7 has not
    // been won.
    EXPECT_TRUE(progress.isOpen(FINAL_LEVEL));
    EXPECT_FALSE(progress.isOpen(9));
}

TEST(ProgressTest, ALevelIsMarkedOnceAllItsSubLevelsAre)
{
    CampaignProgress progress;
    // All five are won, but sub-level 2 only at Easy, so no difficulty is complete until it is won
    // at Medium.
    for (const int subLevel : {0, 1, 2, 3, 4})
        progress.recordWin(7, subLevel, subLevel == 2 ? Easy : Medium);
    EXPECT_EQ(progress.subLevelsWon(7), 5);
    EXPECT_THAT(progress.marks(7), ElementsAre());

    progress.recordWin(7, 2, Medium);
    EXPECT_THAT(progress.marks(7), ElementsAre(Medium));
    EXPECT_THAT(CampaignProgress::fromDocument(progress.document()).marks(7), ElementsAre(Medium));
}

TEST(ProgressTest, AnUnreadableDocumentIsNoProgress)
{
    for (const char* text :
         {"", "0,1,2", "<saveData><Progress>0,1", "<saveData/>", "<other><Progress>0</Progress></other>"})
        EXPECT_EQ(CampaignProgress::fromDocument(text), CampaignProgress()) << text;
}

TEST(ProgressTest, SenselessEntriesAreSkipped)
{
    // Six entries for a level of five sub-levels, all numbered 9: their place decides, not their
    // number. The first keeps only Medium, the second is Easy, and the sixth is dropped, which
    // leaves two won.
    std::string tooMany;
    for (const char* marks : {"2,2,0,4,,x", "1", "", "", "", "3"})
        tooMany += subLevelElement(9, marks);
    const auto progress = CampaignProgress::fromDocument(
        "<saveData><Progress>,12,-1,5,5,x,1.5,99999999999,3</Progress><level><levelNumber>5</levelNumber>"
        "<arrayOfCompletedDifficulties>3</arrayOfCompletedDifficulties>" +
        tooMany + "</level><level/></saveData>");

    // 12 lies beyond the last level, 5 counts once, and the number too large for an int is skipped
    // like the text.
    EXPECT_THAT(progress.document(), HasSubstr("<Progress>5,3</Progress>"));
    // Being won does not make a level open: 3 opens 4 and 5 opens 7, while 3 and 5 stay closed
    // without the wins before them.
    EXPECT_THAT(openLevels(progress), ElementsAre(0, 4, 7));
    // The level's own list claims Hard, but no difficulty is won in all its sub-levels, so it has
    // no mark.
    EXPECT_THAT(progress.marks(5), ElementsAre());
    EXPECT_THAT(progress.marks(5, 0), ElementsAre(Medium));
    EXPECT_EQ(progress.subLevelsWon(5), 2);
    EXPECT_EQ(progress.lastSubLevelWon(5), 1);
}

}  // namespace
}  // namespace zorvanek::test

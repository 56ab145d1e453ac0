/*
 * Checks the built-in campaign levels directly, without launching the application. The MAPS table
 * says what each map should hold; one test compares the catalogue with it and another plays each
 * of its rows to the end. The remaining tests look at what matchConfig makes of a sub-level and at
 * the achievements tied to each level and difficulty.
 */
#include "Game/Campaign/Catalogue.h"

#include "Game/ArtificialIntelligence/AI.h"
#include "Support/Boards.h"

#include <gmock/gmock.h>

namespace zorvanek::test {
namespace {

using enum MapSize;
using testing::ElementsAre;

// What one map is expected to be. level and subLevel are indices into campaignLevels() and its
// maps.
struct Row {
    int level;
    int subLevel;
    const char* name;
    MapSize size;
    /// Empty; neutral A, B and Wall; Red A, B and C; capture points; erosion cells.
    std::array<int, 9> counts;
};

// counts[i] in a Row belongs to the code at place i here, so both must keep the same order and
// length. Cells with other codes are not counted: the row of Getting Started adds up to 168 and
// that of Evolution to 157, though both are Small.
constexpr std::array COUNTED_CODES{0, 1, 2, 3, 9, 10, 11, 21, 22};

// Axis and Edge have the same counts because they share one layout, so a change to that layout
// touches both rows.
constexpr std::array MAPS{
    Row{0, 0, "Getting Started", Small, {36, 0, 0, 132, 0, 0, 0, 0, 0}},
    Row{1, 0, "Evolution", Small, {36, 8, 4, 98, 8, 3, 0, 0, 0}},
    Row{2, 0, "Locked Down", Small, {68, 12, 8, 52, 2, 2, 10, 0, 0}},
    Row{3, 0, "Conquer", Small, {80, 0, 0, 48, 10, 10, 0, 0, 0}},
    Row{4, 0, "Nuclear Option", Small, {84, 20, 12, 4, 0, 0, 22, 0, 0}},
    Row{5, 0, "Outmanned", Small, {96, 20, 4, 40, 7, 1, 0, 0, 0}},
    Row{5, 1, "Outmatched", Large, {239, 72, 40, 36, 39, 12, 2, 0, 0}},
    Row{5, 2, "Section 8", Small, {113, 0, 0, 40, 8, 6, 1, 0, 0}},
    Row{5, 3, "Foothold", Medium, {185, 13, 26, 31, 15, 14, 4, 0, 0}},
    Row{5, 4, "Legion", Large, {254, 28, 20, 84, 34, 16, 4, 0, 0}},
    Row{6, 0, "Capture Zone", Small, {104, 4, 8, 16, 0, 0, 0, 36, 0}},
    Row{6, 1, "Capture Zone", Medium, {152, 24, 8, 24, 0, 0, 0, 80, 0}},
    Row{6, 2, "Capture Zone", Medium, {92, 20, 30, 90, 0, 0, 0, 56, 0}},
    Row{6, 3, "Halves", Small, {63, 42, 0, 0, 0, 0, 0, 63, 0}},
    Row{6, 4, "Quickly Now", Large, {18, 81, 16, 62, 0, 0, 0, 263, 0}},
    Row{7, 0, "Infection", Medium, {196, 28, 30, 34, 0, 0, 0, 0, 0}},
    Row{7, 1, "Infection", Medium, {220, 8, 20, 40, 0, 0, 0, 0, 0}},
    Row{7, 2, "Infection", Large, {316, 20, 8, 96, 0, 0, 0, 0, 0}},
    Row{7, 3, "Octo", Small, {136, 0, 0, 32, 0, 0, 0, 0, 0}},
    Row{7, 4, "Axis", Large, {333, 26, 29, 52, 0, 0, 0, 0, 0}},
    Row{8, 0, "Erosion Zone", Small, {110, 8, 6, 0, 0, 0, 0, 0, 44}},
    Row{8, 1, "Blink", Small, {96, 8, 8, 18, 0, 0, 0, 0, 38}},
    Row{8, 2, "Pattern", Medium, {196, 16, 12, 0, 0, 0, 0, 0, 64}},
    Row{8, 3, "Royal", Large, {122, 65, 29, 110, 0, 0, 0, 42, 72}},
    Row{8, 4, "Sporadic", Large, {311, 14, 11, 20, 0, 0, 0, 0, 84}},
    Row{9, 0, "Underdog", Small, {140, 0, 0, 28, 0, 0, 0, 0, 0}},
    Row{9, 1, "Underdog", Small, {139, 10, 5, 14, 0, 0, 0, 0, 0}},
    Row{9, 2, "Underdog", Medium, {152, 50, 44, 42, 0, 0, 0, 0, 0}},
    Row{9, 3, "Flow", Medium, {198, 26, 16, 48, 0, 0, 0, 0, 0}},
    Row{9, 4, "Edge", Large, {333, 26, 29, 52, 0, 0, 0, 0, 0}},
    Row{10, 0, "Lightning", Small, {119, 45, 0, 4, 0, 0, 0, 0, 0}},
    Row{10, 1, "Lightning", Medium, {177, 46, 35, 30, 0, 0, 0, 0, 0}},
    Row{10, 2, "Lightning", Large, {295, 121, 13, 11, 0, 0, 0, 0, 0}},
    Row{10, 3, "Plenty", Medium, {144, 72, 32, 40, 0, 0, 0, 0, 0}},
    Row{10, 4, "Stripes", Large, {134, 89, 24, 193, 0, 0, 0, 0, 0}},
    Row{11, 0, "Final", Large, {144, 16, 16, 20, 41, 11, 0, 64, 64}},
};

TEST(CatalogueTest, EveryMapHasItsNameSizeAndCells)
{
    for (const Row& row : MAPS) {
        SCOPED_TRACE(testing::Message() << row.level << "." << row.subLevel);
        // at() turns a missing level or sub-level into an exception, where plain indexing would
        // read out of bounds.
        const LevelMap& map = campaignLevels().at(row.level).maps.at(row.subLevel);
        EXPECT_EQ(map.mapName, row.name);
        // Parsing the map's own text at the expected size must give the same layout again, which
        // checks the size and the text together.
        EXPECT_EQ(MapLayout::parseStrict(map.layout.text(), row.size), map.layout);
        for (std::size_t index = 0; index < COUNTED_CODES.size(); ++index) {
            const auto code = static_cast<MapCode>(COUNTED_CODES[index]);
            EXPECT_EQ(std::ranges::count(map.layout.codes(), code), row.counts[index])
                << COUNTED_CODES[index];
        }
    }
}

// Modes and seats come from the sub-level and not from the map: the layout of level 7, sub-level 4
// is played with Infection there and without it as level 9, sub-level 4.
TEST(CatalogueTest, SubLevelsBringTheirOwnSeatsAndModes)
{
    const auto configOf = [](int level, int subLevel) {
        return campaignLevels()[level].matchConfig(subLevel, Difficulty::Hard);
    };
    // Only the first of these two sub-levels brings the tutorial.
    EXPECT_THAT(configOf(7, 0).modes, ElementsAre("Infection", "InfectionTutorial"));
    EXPECT_THAT(configOf(7, 4).modes, ElementsAre("Infection"));
    EXPECT_THAT(configOf(6, 1).modes, ElementsAre());
    EXPECT_EQ(configOf(6, 1).campaign->startEvent, "CaptureZone_02");
    EXPECT_EQ(configOf(9, 2).seats.size(), 3U);

    const MatchConfig edge = configOf(9, 4);
    EXPECT_EQ(edge.layout, configOf(7, 4).layout);
    EXPECT_THAT(edge.modes, ElementsAre());
    // Ends the test if the number differs, since seats[3] below would lie out of bounds.
    ASSERT_EQ(edge.seats.size(), 4U);
    EXPECT_EQ(edge.seats[3].team, Team::Yellow);
    // Three computers in four seats leave one for a person.
    EXPECT_EQ(std::ranges::count(edge.seats, true, &Seat::computer), 3);
    EXPECT_EQ(edge.campaign->worldName, "Underdog");
}

// Levels before LAST_LESSON earn nothing. From there on each difficulty has an achievement, and
// after the lessons its description must name the level and end with the difficulty.
TEST(CatalogueTest, EachAchievementNamesTheLevelAndDifficultyThatEarnIt)
{
    for (const LevelInfo& level : campaignLevels()) {
        for (const auto& [difficulty, ending] : {std::pair{Difficulty::Easy, "Easy."},
                                                 {Difficulty::Medium, "Medium."},
                                                 {Difficulty::Hard, "Hard."}}) {
            const std::optional<Achievement> earned = level.achievement(difficulty);
            // An assertion and not an expectation, because the value is dereferenced below.
            ASSERT_EQ(earned.has_value(), level.levelNumber >= LAST_LESSON) << level.worldName;
            // The last lesson has an achievement too, but its text is not held to this pattern.
            if (level.levelNumber <= LAST_LESSON)
                continue;
            // The description of the final level is searched for this word instead of the name of
            // its world.
            const std::string name = level.levelNumber == FINAL_LEVEL ? "final" : level.worldName;
            EXPECT_THAT(achievementInfo(*earned).description,
                        testing::AllOf(testing::HasSubstr(name), testing::EndsWith(ending)));
        }
    }
}

TEST(CatalogueTest, EveryMapCanBePlayedToItsEnd)
{
    // Stops a match that would go on for ever; the check after the loop then reports it.
    constexpr int MORE_TURNS_THAN_ANY_MATCH = 1000;
    // A fixed seed makes the random moves the same in every run, so a failure can be repeated.
    std::mt19937 player(1);
    int turnOfDifficulty = 0;
    for (const Row& row : MAPS) {
        SCOPED_TRACE(testing::Message() << row.level << "." << row.subLevel);
        // The difficulties take turns over the rows: 1 + 0 % 3 is Easy, then come Medium and Hard,
        // and the fourth row is Easy again.
        const MatchConfig config = campaignLevels()[row.level].matchConfig(
            row.subLevel, static_cast<Difficulty>(1 + turnOfDifficulty++ % 3));
        // The match takes infection as a flag of its own, so it is set here for level 7 and not
        // read from the modes.
        Match match({.layout = config.layout, .seats = config.seats, .infection = row.level == 7});
        // One AI moves for all computer seats, so it has to copy the current position before each
        // choice.
        AI computer(config.ai, match.seats(), match.position());
        ASSERT_FALSE(match.result());

        for (int turn = 0; turn < MORE_TURNS_THAN_ANY_MATCH && !match.result(); ++turn) {
            if (match.currentSeat().computer) {
                computer.copyBoard(match.position());
                match.playTurn(computer.chooseMove().value());
            } else {
                match.playTurn(randomMove(player, match));
            }
        }
        EXPECT_TRUE(match.result());
    }
}

}  // namespace
}  // namespace zorvanek::test

/*
 * Builds the list of campaign levels and derives from an entry the setup of a match and the
 * achievement it can earn. A level's number is its position in the list, and the nextLevels
 * numbers are written by hand to match, so inserting or moving a level means adjusting them; saved
 * progress uses the same numbers. A level has either one map or five made by subLevels, which
 * other helpers then adapt.
 */
#include "Game/Campaign/Catalogue.h"

#include "Game/Campaign/Layouts/Layouts.h"

#include <fmt/core.h>

namespace zorvanek {
namespace {

using Maps = std::vector<LevelMap>;

constexpr int LIGHTNING_ROUNDS = 10;

/// Five sub-levels that have all else in common.
Maps subLevels(const std::array<const char*, 5>& names, const layouts::Five& layouts, LevelMap common = {})
{
    Maps maps;
    // `common` is this function's own copy and serves as a template: each round replaces name and
    // layout, and push_back stores a copy with the rest unchanged. Names and layouts are paired by
    // position.
    for (std::size_t index = 0; index < names.size(); ++index) {
        common.mapName = names[index];
        common.layout = layouts[index];
        maps.push_back(common);
    }
    return maps;
}

/// The first sub-level explains what is new in the level.
Maps introducedBy(const char* modeWord, Maps maps)
{
    // Added behind the modes that all five share. The first Infection map thus has "Infection" and
    // then "InfectionTutorial", the other four only "Infection".
    maps.front().levelModes.emplace_back(modeWord);
    return maps;
}

Maps underdogMaps()
{
    Maps maps = subLevels({"Underdog", "Underdog", "Underdog", "Flow", "Edge"}, layouts::underdog(),
                          {.numOfPlayers = 3});
    // Positions 3 and 4 are Flow and Edge, so these two lines depend on the order of the names
    // above.
    maps[3].numOfPlayers = 4;
    maps[4].numOfPlayers = 4;
    return maps;
}

std::vector<LevelInfo> buildLevels()
{
    using enum Achievement;
    std::vector<LevelInfo> levels;
    const auto level = [&](const std::string& name, const char* description, std::vector<int> nextLevels,
                           Maps maps, std::optional<Achievement> easyAchievement) {
        // The size before the insertion is the position the new level will take, which keeps
        // number and index equal.
        levels.push_back({static_cast<int>(levels.size()), name, name + ": " + description,
                          std::move(nextLevels), std::move(maps), easyAchievement});
    };
    const auto lesson = [&, lessons = layouts::lessons()](const char* name, const char* description,
                                                          std::vector<int> nextLevels) {
        // The position also picks the layout and the tutorial: the first lesson is number 0, takes
        // layout 0 and gets "Tutorial_01". Lessons therefore have to come before all other levels.
        const std::size_t number = levels.size();
        level(name, description, std::move(nextLevels),
              {{name, lessons.at(number), {fmt::format("Tutorial_{:02}", number + 1)}}}, std::nullopt);
    };

    lesson("Getting Started", "Learn how to place those first few cells.", {1});
    lesson("Evolution", "Learn about B Cells & how they spread.", {2});
    lesson("Locked Down", "Learn how to take and hold territory.", {3});
    lesson("Conquer", "Learn how to take over enemy cells.", {4});
    // The path forks here. One branch runs through levels 5, 7 and 9, the other through 6, 8 and
    // 10, and both lead to the final level.
    lesson("Nuclear Option", "Learn how to destroy cells.", {5, 6});

    level("Outmanned", "Plan carefully, the enemy already has cells covering parts of the board.", {7},
          subLevels({"Outmanned", "Outmatched", "Section 8", "Foothold", "Legion"}, layouts::outmanned()),
          CAMPAIGN_5_1_EASY);
    level("Capture Zone",
          "Think King of the Hill and act quickly because in 10 rounds everything will change.", {8},
          introducedBy("CaptureZoneTutorial",
                       subLevels({"Capture Zone", "Capture Zone", "Capture Zone", "Halves", "Quickly Now"},
                                 layouts::captureZone())),
          CAMPAIGN_5_2_EASY);
    level("Infection", "What happens when replication gets out of control.", {9},
          introducedBy("InfectionTutorial", subLevels({"Infection", "Infection", "Infection", "Octo", "Axis"},
                                                      layouts::infection(), {.levelModes = {"Infection"}})),
          CAMPAIGN_6_1_EASY);
    level("Erosion Zone", "Nothing is as it first appears.", {10},
          introducedBy(
              "ErosionZoneTutorial",
              subLevels({"Erosion Zone", "Blink", "Pattern", "Royal", "Sporadic"}, layouts::erosionZone())),
          CAMPAIGN_6_2_EASY);
    level("Underdog", "May the strongest win.", {FINAL_LEVEL}, underdogMaps(), CAMPAIGN_7_1_EASY);
    level("Lightning", "Act quickly, the game will end after a set period of time.", {FINAL_LEVEL},
          subLevels({"Lightning", "Lightning", "Lightning", "Plenty", "Stripes"}, layouts::lightning(),
                    {.gameLength = LIGHTNING_ROUNDS}),
          CAMPAIGN_7_2_EASY);
    level("Final", "The final challenge with a little bit of everything.", {},
          {{"Final", layouts::finalLevel()}}, CAMPAIGN_8_EASY);
    return levels;
}

/// "Conquer", or "CaptureZone_03" for a sub-level.
std::string startEvent(const LevelInfo& level, int subLevel)
{
    std::string name = level.worldName;
    if (level.numOfSublevels() == 0)
        return name;
    // Spaces are dropped for sub-levels only. "Getting Started" has none and returned above
    // unchanged, while sub-level 2 of "Capture Zone" becomes "CaptureZone_03".
    std::erase(name, ' ');
    return fmt::format("{}_{:02}", name, subLevel + 1);
}

}  // namespace

std::optional<Achievement> LevelInfo::achievement(Difficulty difficulty) const
{
    // Tested first, because lessons carry no easyAchievement. The difficulty does not matter here.
    if (levelNumber == LAST_LESSON)
        return Achievement::COMPLETE_TUTORIAL;
    if (!easyAchievement)
        return std::nullopt;
    // Relies on the achievements of a level following one another in the order of the
    // difficulties. On Easy, steps is 0 and the final level gives CAMPAIGN_8_EASY; one difficulty
    // higher gives the enumerator after it.
    const int steps = static_cast<int>(difficulty) - static_cast<int>(Difficulty::Easy);
    return static_cast<Achievement>(static_cast<int>(*easyAchievement) + steps);
}

MatchConfig LevelInfo::matchConfig(int subLevel, Difficulty difficulty) const
{
    const LevelMap& map = maps.at(subLevel);
    MatchConfig config{.layout = map.layout,
                       .mapName = map.mapName,
                       .modes = map.levelModes,
                       .ai = AISettings::forCampaign(levelNumber, difficulty),
                       .campaign = CampaignMatch{startEvent(*this, subLevel), worldName, difficulty}};
    // The seat number also picks team and corner. Seat 0 is the player and the rest are computers,
    // so an Underdog map for three has computers in seats 1 and 2.
    for (int seat = 0; seat < map.numOfPlayers; ++seat) {
        config.seats.push_back({.team = TEAMS.at(seat), .computer = seat > 0});
        config.corners.push_back(static_cast<Corner>(seat));
    }
    return config;
}

const std::vector<LevelInfo>& campaignLevels()
{
    // Built on the first call and then kept, so references to its levels stay valid after this
    // returns.
    static const std::vector<LevelInfo> levels = buildLevels();
    return levels;
}

}  // namespace zorvanek

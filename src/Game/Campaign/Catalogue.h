#pragma once

#include "Game/Core/MatchConfig.h"
#include "Game/Core/MatchLimits.h"
#include "Game/UI/Achievements/Achievement.h"

namespace zorvanek {

inline constexpr int LEVEL_COUNT = 12;
inline constexpr int LAST_LESSON = 4;
inline constexpr int FINAL_LEVEL = LEVEL_COUNT - 1;

/// One match of the campaign: a sub-level, or a level that has none.
struct LevelMap {
    std::string mapName;
    MapLayout layout = MapLayout();
    std::vector<std::string> levelModes;
    /// The player is the first; the computer has the others.
    int numOfPlayers = 2;
    int gameLength = GAME_LENGTH.unlimited;
    int turnLength = TURN_LENGTH.unlimited;
};

/// What never changes about a level.
struct LevelInfo {
    int levelNumber = 0;
    std::string worldName;
    std::string worldDescription;
    /// The levels that its first win opens.
    std::vector<int> nextLevels;
    /// Its own map, or those of its sub-levels.
    std::vector<LevelMap> maps;
    /// For winning all its maps at Easy; those for Medium and Hard follow it.
    std::optional<Achievement> easyAchievement;

    int numOfSublevels() const { return maps.size() > 1 ? static_cast<int>(maps.size()) : 0; }
    /// The teaching levels keep their marks to themselves.
    bool showsMarks() const { return levelNumber > LAST_LESSON; }

    /// What winning all its maps at a difficulty earns, if anything.
    std::optional<Achievement> achievement(Difficulty difficulty) const;
    MatchConfig matchConfig(int subLevel, Difficulty difficulty) const;
};

/// The twelve levels, by number.
const std::vector<LevelInfo>& campaignLevels();

}  // namespace zorvanek

/*
 * Numbers the achievements from 0 and declares the lookup that turns a number into its texts and
 * keys.
 */
#pragma once

namespace zorvanek {

/// In the order of the list. The campaign's come in threes: Easy, Medium, Hard.
enum class Achievement : int {
    COMPLETE_TUTORIAL,
    // With the tutorial at 0, a campaign value is 1 + 3 * group + difficulty, both counted from 0:
    // CAMPAIGN_7_2_HARD is 1 + 3 * 5 + 2 = 18.
    CAMPAIGN_5_1_EASY,
    CAMPAIGN_5_1_MEDIUM,
    CAMPAIGN_5_1_HARD,
    CAMPAIGN_5_2_EASY,
    CAMPAIGN_5_2_MEDIUM,
    CAMPAIGN_5_2_HARD,
    CAMPAIGN_6_1_EASY,
    CAMPAIGN_6_1_MEDIUM,
    CAMPAIGN_6_1_HARD,
    CAMPAIGN_6_2_EASY,
    CAMPAIGN_6_2_MEDIUM,
    CAMPAIGN_6_2_HARD,
    CAMPAIGN_7_1_EASY,
    CAMPAIGN_7_1_MEDIUM,
    CAMPAIGN_7_1_HARD,
    CAMPAIGN_7_2_EASY,
    CAMPAIGN_7_2_MEDIUM,
    CAMPAIGN_7_2_HARD,
    CAMPAIGN_8_EASY,
    CAMPAIGN_8_MEDIUM,
    CAMPAIGN_8_HARD,
    PLAY_ONLINE_CUSTOM_1,
    CREATE_MAP_1,
    TIE_GAME,
    DOMINATION_GAME,
    CREATE_CELLS_100,
    CREATE_CELLS_1000,
    CREATE_CELLS_5000,
    CREATE_CELLS_25000,
    CREATE_CELLS_50000,
    CREATE_CELLS_100000,
    DESTROY_CELLS_100,
    DESTROY_CELLS_500,
    DESTROY_CELLS_1000,
    DESTROY_CELLS_2500,
    DESTROY_CELLS_5000,
};

// Relies on the last enumerator, 36 + 1 = 37, so one added after it has to be named here instead.
inline constexpr int ACHIEVEMENT_COUNT = static_cast<int>(Achievement::DESTROY_CELLS_5000) + 1;

struct AchievementInfo {
    const char* identifier;  ///< as the game platform knows it
    const char* saveKey;
    const char* title;
    const char* description;
};

const AchievementInfo& achievementInfo(Achievement achievement);

}  // namespace zorvanek

#pragma once

namespace zorvanek {

enum class Difficulty : int {
    /// The opponent's own setting, for a match that was given no choice. No screen offers it.
    Skirmish = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
};

/// How the computer plays for the length of one match.
struct AISettings {
    Difficulty difficultyLevel = Difficulty::Skirmish;
    bool allowLevel2 = true;
    bool allowLevel3 = true;
    bool allowParasite = true;
    /// Capture points attract its A-Cells.
    bool captureZoneLevel = false;

    /// In the teaching levels it plays gently, and only with the cells that the player has met.
    static constexpr AISettings forCampaign(int levelNumber, Difficulty chosen)
    {
        const bool teaching = levelNumber < 4;
        return {.difficultyLevel = teaching ? Difficulty::Easy : chosen,
                .allowLevel2 = levelNumber >= 1,
                .allowLevel3 = levelNumber >= 2,
                .allowParasite = !teaching,
                .captureZoneLevel = levelNumber == 6 || levelNumber == 8 || levelNumber == 11};
    }
};

}  // namespace zorvanek

#pragma once

#include "Game/Campaign/Catalogue.h"

namespace zorvanek {

/// The difficulties at which something has been won, each once, in the order earned.
using Marks = std::vector<Difficulty>;

bool hasMark(const Marks& marks, Difficulty difficulty);

/// What the player has won. Which levels and sub-levels are open follows from it.
///
/// A level without sub-levels counts as its own sub-level 0.
class CampaignProgress {
public:
    static constexpr std::string_view SAVE_KEY = "CampaignSaveData";

    CampaignProgress();

    /// An unreadable document is no progress; entries that make no sense are skipped.
    static CampaignProgress fromDocument(const std::string& xml);
    std::string document() const;

    void recordWin(int level, int subLevel, Difficulty difficulty);

    /// Won at least once, be it only in one sub-level.
    bool isCompleted(int level) const;
    bool isOpen(int level) const;
    bool isUnlocked(int level, int subLevel) const;

    /// A level has a mark once all its sub-levels have it.
    const Marks& marks(int level) const { return _levels.at(level).marks; }
    const Marks& marks(int level, int subLevel) const { return _levels.at(level).subLevels.at(subLevel); }
    int subLevelsWon(int level) const;
    /// The last that has been won, or the first if none has.
    int lastSubLevelWon(int level) const;

    bool operator==(const CampaignProgress&) const = default;

private:
    struct LevelRecord {
        Marks marks;
        std::vector<Marks> subLevels;

        bool operator==(const LevelRecord&) const = default;
    };

    /// In the order of their first wins.
    std::vector<int> _listOfCompletedLevels;
    std::vector<LevelRecord> _levels;
};

}  // namespace zorvanek

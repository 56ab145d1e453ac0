#pragma once

#include "Game/Campaign/CampaignProgress.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

/// A level on the campaign map: its numbered cell, the lines that lead to it, and which sub-level is chosen.
class Level : public Widget {
public:
    static constexpr double LOCKED_ALPHA = 0.2;

    /// The progress must outlive the node.
    Level(const LevelInfo& info, const CampaignProgress& progress);

    const LevelInfo& info() const { return _info; }
    int levelNumber() const { return _info.levelNumber; }
    /// 0 on a level without sub-levels.
    int chosenSubLevel() const { return _chosenSubLevel; }
    const LevelMap& chosenMap() const { return _info.maps.at(_chosenSubLevel); }

    /// Chooses a sub-level, and stores its limits.
    void selectedSubLevel(int subLevel);
    /// Makes the limits of the chosen map those of the next match.
    void writeMatchLimits() const;

    /// Catches up with the progress: the lock, the sub-levels won and the marks.
    void showProgress();

private:
    void addLine();

    const LevelInfo& _info;
    const CampaignProgress& _progress;
    int _chosenSubLevel;
    Ref<Widget> _face;
};

}  // namespace zorvanek

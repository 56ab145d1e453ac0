#pragma once

#include "Game/Campaign/CampaignProgress.h"
#include "Game/Utils/KX_UI.h"

namespace zorvanek {

class Level;

/// The window of one level: what it is about, its sub-levels to choose from, and "Start".
class LevelScreen : public KX_UI {
public:
    /// The window removes itself, and after "Start" then calls `beginLevel`.
    LevelScreen(Level& level, const CampaignProgress& progress, Action beginLevel);

private:
    void addHeader(const Rect& panel, const Marks& marks);
    void addSubLevels(const CampaignProgress& progress);
    void selectSubLevel(int subLevel);
    void death() override;

    Level& _level;
    Action _beginLevel;
    bool _startGame = false;
    std::vector<Node*> _sublevelArray;
    Ref<Node> _subLevelSelector;
    /// Of the chosen sub-level: less than 1 where the stage is too narrow for the row.
    double _fullScale = 1;
};

}  // namespace zorvanek

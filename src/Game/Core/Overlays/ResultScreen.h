#pragma once

#include "Game/Utils/KX_UI.h"
#include "Rules/Team.h"

namespace zorvanek {

class KX_Button;

/// The end of a match over the darkened board: the winner's emblem in a shower of particles, a title, and
/// "View Stats". It lies at the stage's origin and removes itself.
class ResultScreen : public KX_UI {
public:
    /// Without a winner the emblem is that of a tie.
    ResultScreen(Team winner, std::string title, Action viewStats);

    void setViewStatsButtonVisible(bool visible);

protected:
    /// Adds a button below the emblem. Its action runs, and the overlay closes.
    KX_Button& addButton(std::string caption, Action action);
    /// Rows below the emblem count from 0.
    Point rowCenter(int row) const;
    void death() override { dispose(); }

    Ref<TextField> _title;
    Ref<KX_Button> _viewStats;

private:
    Rect _emblem;
};

}  // namespace zorvanek

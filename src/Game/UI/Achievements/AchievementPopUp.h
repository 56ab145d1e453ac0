#pragma once

#include "Game/UI/Achievements/Achievement.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

/// An achievement's card, with its top left corner at the origin: a row of the list, or a toast.
class AchievementPopUp : public Widget {
public:
    AchievementPopUp(Achievement achievement, bool earned);

    /// Rises from the bottom of the stage, stays, fades and disposes itself. It lets touches through.
    void start();

private:
    static Point cardSize() { return tenths(6, 2); }
    void showAt(Seconds elapsed);
};

}  // namespace zorvanek

#pragma once

#include "Game/UI/Achievements/Achievement.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

/// An achievement's card, with its top left corner at the origin: a row of the list, or a toast.
class AchievementPopUp : public Widget {
public:
    AchievementPopUp(Achievement achievement, bool earned);

    /// Rises from the bottom of the stage, or drops from its top, stays, fades and disposes itself. It lets
    /// touches through, and covers no button and no window: it waits while a window is open, and until it
    /// finds a place along either edge where no button is.
    void start();

private:
    struct Spot {
        double x;
        bool top;
    };

    static Point cardSize() { return tenths(6, 2); }
    static Rect shownAt(const Spot& spot);
    std::optional<Spot> freeSpot() const;
    void advance();
    void showAt(Seconds elapsed);

    std::optional<Spot> _spot;
    Seconds _elapsed{0};
};

}  // namespace zorvanek

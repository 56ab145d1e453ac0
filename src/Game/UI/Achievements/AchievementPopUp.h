#pragma once

#include "Game/UI/Achievements/Achievement.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

/// An achievement's card, with its top left corner at the origin: a row of the list, or a toast.
class AchievementPopUp : public Widget {
public:
    AchievementPopUp(Achievement achievement, bool earned);

    /// Rises from the bottom of the stage, or drops from its top, stays, fades and disposes itself. It lets
    /// touches through. It waits while a window covers the stage over its host, and stands where it
    /// covers nothing that the player may tap, where there is such a place along either edge.
    void start();

private:
    struct Spot {
        double x;
        bool top;
    };

    static Point cardSize() { return tenths(6, 2); }
    static Rect shownAt(const Spot& spot);
    Spot freeSpot() const;
    bool underWindow() const;
    void advance();
    void showAt(Seconds elapsed);

    std::optional<Spot> _spot;
    Seconds _elapsed{0};
};

}  // namespace zorvanek

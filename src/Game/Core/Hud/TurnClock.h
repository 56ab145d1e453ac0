#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

/// The seconds left in a turn. Its owner tells it when a second has passed.
class TurnClock : public Widget {
public:
    explicit TurnClock(int secondsPerTurn);

    void restart() { show(_timerThreshold); }
    /// Counts a second down. False when none was left: the clock shows 0:00 for one whole second.
    bool tick();

private:
    void show(int seconds);

    TextField& _clock;
    int _timerThreshold;
    int _timerCounter = 0;
};

}  // namespace zorvanek

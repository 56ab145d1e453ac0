/*
 * Counts down the seconds it is given and rewrites its text at every change; reaching 0 is not yet
 * the end of the turn.
 */
#include "Game/Core/Hud/TurnClock.h"

#include "Engine/Text/TextField.h"

#include <fmt/core.h>

#include <algorithm>

namespace zorvanek {

TurnClock::TurnClock(int secondsPerTurn)
    : _clock(addText(tenths(8.25, 0.5) + Point(scaled(100), 0), {scaled(200), scaled(100)}, "", dekar(40))),
      _timerThreshold(std::max(0, secondsPerTurn))
{
    setTouchable(false);
    restart();
}

bool TurnClock::tick()
{
    // Starting from 2, three calls give true, true and false.
    if (_timerCounter == 0)
        return false;
    show(_timerCounter - 1);
    return true;
}

void TurnClock::show(int seconds)
{
    _timerCounter = seconds;
    _clock.setText(fmt::format("0:{:02}", seconds));
}

}  // namespace zorvanek

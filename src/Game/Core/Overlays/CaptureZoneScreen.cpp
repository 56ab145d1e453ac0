/*
 * Shows the number of rounds large beside its sentence on a panel, and fades out after two seconds
 * or at a tap.
 */
#include "Game/Core/Overlays/CaptureZoneScreen.h"

namespace zorvanek {

CaptureZoneScreen::CaptureZoneScreen(int roundsLeft) : PopUp(2s)
{
    addPanel(stageCenter, tenths(5, 2), 1);
    addText(tenths(3.1, 5), tenths(2.0 / 3, 2), std::to_string(roundsLeft), dekar(75));
    addText(tenths(5.4, 5), tenths(3.5, 1.8), "Rounds until Control Zones Claimed",
            dekar(45).with(HAlign::Left).with(Overflow::Shrink));
}

}  // namespace zorvanek

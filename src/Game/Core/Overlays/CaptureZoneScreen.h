#pragma once

#include "Game/Core/Overlays/PopUp.h"

namespace zorvanek {

/// The reminder in the middle of the stage that the capture zones are about to be claimed.
class CaptureZoneScreen : public PopUp {
public:
    explicit CaptureZoneScreen(int roundsLeft);
};

}  // namespace zorvanek

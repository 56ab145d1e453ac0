#pragma once

#include "Game/Utils/KX_UI.h"

namespace zorvanek {

/// A note that leaves the board usable around it. It removes itself when it is tapped or its time is up.
class PopUp : public KX_UI {
protected:
    explicit PopUp(Seconds showTime)
    {
        after(showTime, [this] { startFadeOut(); });
        onTap(*this, [this] { startFadeOut(); });
    }

private:
    void death() override { dispose(); }
};

}  // namespace zorvanek

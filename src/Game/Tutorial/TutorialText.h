#pragma once

#include "Game/Utils/KX_UI.h"

namespace zorvanek {

/// One line of instruction around the origin. It fades at twice the usual speed, and removes itself.
class TutorialText : public KX_UI {
public:
    TutorialText(std::string text, double nominalSize) : KX_UI(true, 2 * FADE_SPEED)
    {
        addText({}, tenths(10, 2), std::move(text), dekar(nominalSize));
        setTouchable(false);
    }

private:
    void death() override { dispose(); }
};

}  // namespace zorvanek

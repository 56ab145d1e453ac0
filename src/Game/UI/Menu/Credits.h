#pragma once

#include "Game/Utils/KX_UI.h"

namespace zorvanek {

/// The scrolling credits. Like a window, the screen stays at the stage's origin; it removes itself.
class Credits : public KX_UI {
public:
    Credits();

private:
    void death() override { dispose(); }
};

}  // namespace zorvanek

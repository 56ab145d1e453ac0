#pragma once

#include "Game/Utils/KX_Window.h"

namespace zorvanek {

/// The scrolling list of all achievements, with those not yet earned greyed.
class AchievementScreen : public KX_Window {
public:
    AchievementScreen();

private:
    void death() override { dispose(); }
};

}  // namespace zorvanek

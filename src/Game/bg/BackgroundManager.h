#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

/// The slowly living backdrop behind every screen. Phones get only its particles.
class BackgroundManager : public Widget {
public:
    BackgroundManager();

private:
    void addNewBackground();
};

}  // namespace zorvanek

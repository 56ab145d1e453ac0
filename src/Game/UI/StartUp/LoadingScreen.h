#pragma once

#include "Game/Utils/Loader.h"

namespace zorvanek {

/// The percentage and a tip, shown while the queued assets load.
class LoadingScreen : public Widget {
public:
    /// Starts the loading. Shortly after its end the screen removes itself and calls `done`.
    explicit LoadingScreen(Action done);
};

}  // namespace zorvanek

#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

/// The studio's logo and then the publisher's. They take no touches and cannot be skipped.
class SplashScreens : public Widget {
public:
    /// Removes itself and calls `done` when both have been shown.
    explicit SplashScreens(Action done);

private:
    void show(std::string_view logo, Action next);
    void finish();

    Action _done;
};

}  // namespace zorvanek

#pragma once

#include "Game/Utils/KX_Window.h"

namespace zorvanek {

/// Greets a known player for three seconds, while the login runs.
class WelcomeBackScreen : public KX_Window {
public:
    static constexpr int FADE_COUNT = 90;

    WelcomeBackScreen(const std::string& nickname, Action closed);

private:
    void death() override { _closed(); }

    Action _closed;
    int _framesShown = 0;
};

}  // namespace zorvanek

#pragma once

#include "Game/Utils/KX_Window.h"

namespace zorvanek {

/// The settings panel over the main menu.
class MainOptions : public KX_Window {
public:
    explicit MainOptions(Action openCredits);

private:
    void death() override { dispose(); }
};

}  // namespace zorvanek

#pragma once

#include "Game/Utils/KX_Window.h"

namespace zorvanek {

/// Asks for a nickname on the first start. Accepting is the only way out, and any text will do.
class UsernameCreationScreen : public KX_Window {
public:
    UsernameCreationScreen(std::function<void(const std::string& nickname)> accepted, Action closed);

private:
    void death() override { _closed(); }

    Action _closed;
};

}  // namespace zorvanek

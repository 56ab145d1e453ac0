#pragma once

#include "Game/Utils/KX_Window.h"

namespace zorvanek {

struct PlayerEntity;

/// The player's division, best first, in its three bands. It removes itself.
class LadderScreen : public KX_Window {
public:
    /// The rows of `nickname` stand out.
    LadderScreen(const PlayerEntity& player, const std::vector<PlayerEntity>& ladder,
                 const std::string& nickname);

private:
    void death() override { dispose(); }
};

}  // namespace zorvanek

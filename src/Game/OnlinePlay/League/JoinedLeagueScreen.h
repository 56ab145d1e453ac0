#pragma once

#include "Game/Utils/KX_Window.h"

namespace zorvanek {

struct PlayerEntity;

/// Congratulates the player on a first league or a promotion. It removes itself.
class JoinedLeagueScreen : public KX_Window {
public:
    JoinedLeagueScreen(const PlayerEntity& player, bool promoted);

private:
    void death() override { dispose(); }
};

}  // namespace zorvanek

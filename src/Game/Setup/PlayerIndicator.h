#pragma once

#include "Game/Utils/Widget.h"
#include "Rules/Team.h"

namespace zorvanek {

/// A small counter around its origin: a team's A-Cell, or for no team an empty outline.
class PlayerIndicator : public Widget {
public:
    explicit PlayerIndicator(Team team = Team::None);

    static std::string pictureName(Team team);

    void changeColor(Team team);

private:
    Image& _picture;
};

/// One taken slot, as the counters and the summary show it.
struct SetupSeat {
    int slot = 0;
    Team team = Team::Green;
    std::string label;
};

}  // namespace zorvanek

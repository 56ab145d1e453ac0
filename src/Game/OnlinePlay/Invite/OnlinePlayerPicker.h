#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

/// One of the wizard's player slots, around its origin. It starts as a button that offers to invite someone.
class OnlinePlayerPicker : public Widget {
public:
    explicit OnlinePlayerPicker(int slot);

    Node& inviteButton() const { return *_inviteButton; }
    /// Replaces the button with a name, for good.
    void updatePlayer(std::string nickname);
    /// Puts the slot out of use: online games have two seats.
    void cover();

private:
    Ref<Node> _inviteButton;
};

}  // namespace zorvanek

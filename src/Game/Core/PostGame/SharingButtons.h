#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

/// The buttons in the bottom corners of the stage that share a screenshot. Each exists only where the
/// device offers its service, and the player is told nothing of the outcome.
class SharingButtons : public Widget {
public:
    /// `y` is in tenths of the stage.
    explicit SharingButtons(double y);

private:
    void onTouchFacebook();

    bool _postedToFacebook = false;
};

}  // namespace zorvanek

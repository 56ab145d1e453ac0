#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

/// Presents a new cell type: its picture appears large over a dimmed stage, and flies to its button. It takes
/// every touch until then.
class UnlockFlyIn : public Widget {
public:
    /// On landing it disposes itself and then calls `landed`.
    UnlockFlyIn(std::string_view bigPicture, Point target, Action landed);
};

}  // namespace zorvanek

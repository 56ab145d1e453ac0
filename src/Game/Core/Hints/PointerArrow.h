#pragma once

#include "Game/Utils/Widget.h"
#include "Rules/Side.h"

namespace zorvanek {

/// The bouncing arrow of the lessons. It starts hidden, and its parent lies at the stage's origin.
class PointerArrow : public Widget {
public:
    PointerArrow();

    /// Shows the arrow on that side of `target`, and keeps it there. The target must outlive the arrow.
    void pointAt(const Node& target, Side side);
    void hide();

private:
    Handle _bounce;
};

}  // namespace zorvanek

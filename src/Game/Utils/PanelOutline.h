#pragma once

#include "Engine/Display/NineSlice.h"
#include "Game/Utils/MainStatics.h"

namespace zorvanek {

/// An edge for a panel that is nearly the colour of what lies behind it.
class PanelOutline : public NineSlice {
public:
    static constexpr Color FAINT = 0x34346A;

    /// `panel` is in the space of the outline's parent.
    explicit PanelOutline(const Rect& panel, Color color = FAINT)
        : NineSlice(MainStatics::texture("scale9_outline"), panel.size(), color)
    {
        setPosition(panel.origin());
        setTouchable(false);
    }
};

}  // namespace zorvanek

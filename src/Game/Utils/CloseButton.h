#pragma once

#include "Game/Utils/KX_Button.h"

namespace zorvanek {

/// The X that closes a panel. It stands inside the panel's bottom left corner, and is larger on phones.
class CloseButton : public KX_Button {
public:
    /// `panel` is in the space of the button's parent.
    explicit CloseButton(const Rect& panel)
        : KX_Button(isPhone() ? 0.75 : 0.5, isPhone() ? 1 : 0.75, "Zorvanek_BTN_X", "Zorvanek_BTN_X_Down")
    {
        constexpr double INSET = 0.7;
        setPosition({panel.x + INSET * width(), panel.bottom() - INSET * height()});
    }
};

}  // namespace zorvanek

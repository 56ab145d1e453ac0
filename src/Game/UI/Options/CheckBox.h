#pragma once

#include "Game/Utils/KX_Button.h"

namespace zorvanek {

/// A box that always shows its setting, whether or not a tap was allowed to change it.
class CheckBox : public KX_Button {
public:
    /// Sized in tenths of the stage. A tap calls `flip`, after which `isChecked` is read again.
    CheckBox(Point size, std::function<bool()> isChecked, Action flip)
        : KX_Button(size.x, size.y, "CheckBoxUp", "CheckBoxDown")
    {
        setToggle(true);
        setDown(isChecked());
        onTap(*this, [this, isChecked = std::move(isChecked), flip = std::move(flip)] {
            flip();
            setDown(isChecked());
        });
    }
};

}  // namespace zorvanek

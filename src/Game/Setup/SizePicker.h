#pragma once

#include "Game/Utils/KX_Button.h"
#include "Game/Utils/KX_Selector.h"
#include "Rules/MapLayout.h"

namespace zorvanek {

/// A row of three buttons around its origin, one for each map size.
class SizePicker : public Widget {
public:
    SizePicker();

    /// Shows that size as the chosen one, without reporting it.
    void whichPicker(MapSize size);

    /// Every tap, also on the size already chosen.
    Signal<MapSize> picked;

private:
    std::array<Ref<KX_Button>, MAP_SIZES.size()> _buttons;
    Ref<KX_Selector> _frame;
};

}  // namespace zorvanek

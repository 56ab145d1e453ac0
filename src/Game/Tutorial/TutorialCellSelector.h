#pragma once

#include "Game/Core/Board/CellArt.h"
#include "Game/Utils/KX_Selector.h"

namespace zorvanek {

/// The practice's button for one cell type, around the origin. It grows in, and flashes until it is tapped.
class TutorialCellSelector : public Widget {
public:
    explicit TutorialCellSelector(CellType type)
    {
        addImage({}, stockPicture(Team::Green, type));
        setScale(0);
        setAlpha(0);
        tween(0.5s, {.scale = 1, .alpha = 1}, [this] {
            _whiteFlash = add<KX_Selector>(texture("White_Circle"), Pulse{0.8, 1s});
        });
        onTap(*this, [this] { _whiteFlash.dispose(); });
    }

private:
    Ref<Node> _whiteFlash;
};

}  // namespace zorvanek

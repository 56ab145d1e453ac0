#pragma once

#include "Engine/Display/Image.h"
#include "Rules/MapLayout.h"

namespace zorvanek {

/// The picture of one map code. A void cell is hidden, and so takes no touches.
class EditorCell : public Image {
public:
    explicit EditorCell(MapCode code) { changeColor(code); }

    void changeColor(MapCode code);
};

}  // namespace zorvanek

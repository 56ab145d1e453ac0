#pragma once

#include "Engine/Display/Image.h"
#include "Rules/MapLayout.h"

namespace zorvanek {

/// One square of the board: the grid, under the picture of its map code. A void cell is hidden, and so takes
/// no touches.
class EditorCell : public Image {
public:
    explicit EditorCell(MapCode code);

    void changeColor(MapCode code);

private:
    Image& _display;
};

}  // namespace zorvanek

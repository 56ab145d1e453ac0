/*
 * Shows a map code as a picture over the grid, with none for empty or void squares.
 */
#include "Game/Editor/EditorCell.h"

#include "Game/Maps/MapPictures.h"
#include "Game/Utils/MainStatics.h"

namespace zorvanek {

EditorCell::EditorCell(MapCode code) : Image(MainStatics::texture("Grid")), _display(add<Image>())
{
    // Touches then land on the cell itself, not on its picture.
    _display.setTouchable(false);
    changeColor(code);
}

void EditorCell::changeColor(MapCode code)
{
    const bool bare = code == MapCode::Empty || code == MapCode::Void;
    _display.setTexture(bare ? Texture() : MainStatics::texture(pictureName(code)));
    setVisible(code != MapCode::Void);
}

}  // namespace zorvanek

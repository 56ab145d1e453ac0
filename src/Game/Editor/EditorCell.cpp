#include "Game/Editor/EditorCell.h"

#include "Game/Maps/MapPictures.h"
#include "Game/Utils/MainStatics.h"

namespace zorvanek {

void EditorCell::changeColor(MapCode code)
{
    const bool isVoid = code == MapCode::Void;
    setTexture(MainStatics::texture(pictureName(isVoid ? MapCode::Empty : code)));
    setVisible(!isVoid);
}

}  // namespace zorvanek

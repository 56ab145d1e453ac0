/*
 * Draws a node's texture by handing it to the draw list.
 */
#include "Engine/Display/Image.h"

#include "Engine/Graphics/DrawList.h"

namespace zorvanek {

void Image::drawContent(DrawList& list, const DrawState& state) const
{
    list.addTexture(state, _texture);
}

}  // namespace zorvanek

/*
 * Draws its box as a quad without a texture, coloured through the node's tint and alpha.
 */
#include "Engine/Display/Quad.h"

#include "Engine/Graphics/DrawList.h"

namespace zorvanek {

Quad::Quad(Point size, Color color, double alpha) : Box(size)
{
    setTint(color);
    setAlpha(alpha);
}

void Quad::drawContent(DrawList& list, const DrawState& state) const
{
    list.addQuad(state, {Point(), boxSize()});
}

}  // namespace zorvanek

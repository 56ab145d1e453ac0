/*
 * Draws a texture as nine quads. Four cuts along each axis of the box bound three columns and
 * rows, and each cell is paired with the matching third of the texture's area on its page.
 */
#include "Engine/Display/NineSlice.h"

#include "Engine/Graphics/DrawList.h"

#include <array>

namespace zorvanek {

NineSlice::NineSlice(Texture texture, Point size, Color tint, double alpha)
    : Box(size), _texture(std::move(texture))
{
    setTint(tint);
    setAlpha(alpha);
}

void NineSlice::drawContent(DrawList& list, const DrawState& state) const
{
    constexpr int SLICES = 3;
    const Point size = boxSize();
    const Point natural = _texture.size() / SLICES;
    // One factor for both axes keeps the corner's shape, and 1 as its ceiling keeps it from
    // growing. Corners of 20 by 20 in a box of 30 by 100 get 30 / 40 = 0.75, so they measure 15 by
    // 15 and the middle column has no width.
    const Point corner = natural * std::min({1.0, size.x / (2 * natural.x), size.y / (2 * natural.y)});
    const std::array<Point, SLICES + 1> cuts{Point(), corner, size - corner, size};

    const Rect& uv = _texture.uv();
    const Point uvSize = uv.size() / SLICES;
    for (int row = 0; row < SLICES; ++row) {
        for (int column = 0; column < SLICES; ++column) {
            const Point from{cuts[column].x, cuts[row].y};
            const Point to{cuts[column + 1].x, cuts[row + 1].y};
            list.addQuad(state, {from, to - from}, &_texture.page(),
                         {{uv.x + column * uvSize.x, uv.y + row * uvSize.y}, uvSize});
        }
    }
}

}  // namespace zorvanek

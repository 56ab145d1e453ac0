/*
 * Keeps a drawing with its measured bounds and turns it into a texture on the first draw, which
 * later draws reuse.
 */
#include "Engine/Vector/Shape.h"

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/DrawList.h"

#include <cmath>

namespace zorvanek {

void Shape::setDrawing(Drawing drawing)
{
    _drawing = std::move(drawing);
    _bounds = _drawing.bounds();
    // Dropping the old picture makes the next drawContent rasterise again.
    _picture = {};
}

void Shape::drawContent(DrawList& list, const DrawState& state) const
{
    if (_bounds.empty())
        return;
    // Whole pixels, with a clear edge for the texture filter.
    const Point low{std::floor(_bounds.x) - 1, std::floor(_bounds.y) - 1};
    // Bounds from 0.5 to 9.5 give an area from -1 to 11.
    const Point high{std::ceil(_bounds.right()) + 1, std::ceil(_bounds.bottom()) + 1};
    const Rect area{low, high - low};
    if (!_picture)
        _picture = Texture(_drawing.rasterize(area));
    list.addQuad(state, area, &_picture.page(), _picture.uv());
}

}  // namespace zorvanek

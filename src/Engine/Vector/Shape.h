#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"
#include "Engine/Vector/Drawing.h"

namespace zorvanek {

/// Shows a drawing with its origin at the node's own. It is rasterised when first drawn after a change, at
/// one pixel a unit: for crisp edges draw at the final size instead of scaling the node.
class Shape : public Node {
public:
    explicit Shape(Drawing drawing = {}) { setDrawing(std::move(drawing)); }

    void setDrawing(Drawing drawing);

protected:
    std::optional<Rect> contentRect() const override { return _bounds; }
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    Drawing _drawing;
    Rect _bounds;
    mutable Texture _picture;
};

}  // namespace zorvanek

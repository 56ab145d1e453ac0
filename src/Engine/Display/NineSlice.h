#pragma once

#include "Engine/Display/Box.h"
#include "Engine/Graphics/Texture.h"

namespace zorvanek {

/// A texture cut into thirds both ways: the corners keep their size while the rest stretches. In a box too
/// small for them the corners shrink and keep their shape.
class NineSlice : public Box {
public:
    NineSlice(Texture texture, Point size, Color tint = WHITE, double alpha = 1);

    const Texture& texture() const { return _texture; }

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    Texture _texture;
};

}  // namespace zorvanek

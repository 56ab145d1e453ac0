#pragma once

#include "Engine/Display/Box.h"

namespace zorvanek {

/// A rectangle of one colour, which is its tint.
class Quad : public Box {
public:
    explicit Quad(Point size, Color color = WHITE, double alpha = 1);

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;
};

}  // namespace zorvanek

#pragma once

#include "Engine/Vector/Drawing.h"
#include "Game/PieChart/PieChartSliceInfo.h"

namespace zorvanek {

/// An outline with a fill and a line, which adds itself to a drawing.
class DrawingShape {
public:
    virtual ~DrawingShape() = default;

    void draw(Drawing& drawing) const
    {
        const Path path = outline();
        drawing.fill(path, fill.color, fill.alpha);
        drawing.stroke(path, line.width, line.color, line.alpha);
    }

    virtual Path outline() const = 0;

    FillStyle fill{0xFF0000};
    LineStyle line;
};

}  // namespace zorvanek

/*
 * Lays four thin quads along the stage's edges; the side ones run the full height, so they overlap
 * the top and bottom ones at the corners.
 */
#include "Game/Core/Hud/BoardOutline.h"

#include "Engine/Display/Quad.h"

namespace zorvanek {

BoardOutline::BoardOutline()
{
    setTouchable(false);
    const Point stage = stageSize();
    const double thickness = tenths(0, 0.075).y;
    for (const Rect& edge :
         {Rect(0, 0, stage.x, thickness), Rect(stage.x - thickness, 0, thickness, stage.y),
          Rect(0, stage.y - thickness, stage.x, thickness), Rect(0, 0, thickness, stage.y)})
        add<Quad>(edge.size()).setPosition(edge.origin());
}

}  // namespace zorvanek

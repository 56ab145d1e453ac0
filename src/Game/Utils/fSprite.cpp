/*
 * Steps the alpha once a frame towards the goal; cancelling first keeps two fades from pulling
 * against each other.
 */
#include "Game/Utils/fSprite.h"

namespace zorvanek {

void fSprite::fadeTo(double goal)
{
    _fade.cancel();
    _fade = onFrame([this, goal] {
        setAlpha(alpha() + (goal == 0 ? -FADE_SPEED : FADE_SPEED));
        if (alpha() != goal)
            return;
        _fade.cancel();
        if (goal == 0)
            dispose();
    });
}

}  // namespace zorvanek

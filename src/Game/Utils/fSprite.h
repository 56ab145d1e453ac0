#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

/// A container for one-off prompts. Unlike a screen it fades on phones too, and it removes itself.
class fSprite : public Widget {
public:
    /// From the alpha that it has; this also calls off a fade-out.
    void startfadeIn() { fadeTo(1); }
    /// Ends by disposing the sprite.
    void startfadeOut() { fadeTo(0); }

    bool fading() const override { return _fade.active(); }

private:
    void fadeTo(double goal);

    Handle _fade;
};

}  // namespace zorvanek

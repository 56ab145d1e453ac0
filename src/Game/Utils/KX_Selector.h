#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

struct Pulse {
    static constexpr int ENDLESS = 0;

    double maxAlpha = 1;
    Seconds fadeTime = 2s;  ///< of the rise, and again of the fall
    int count = ENDLESS;
};

/// A pulsing highlight around its origin. It starts at once, and lets touches through to what it marks.
class KX_Selector : public Widget {
public:
    /// A rounded frame, or without `outline` a filled one, sized in tenths of the stage.
    KX_Selector(double width, double height, bool outline = true, const Pulse& pulse = {});
    KX_Selector(const Texture& image, const Pulse& pulse);

    /// Runs the pulses again, from the present brightness.
    void startFlash();

private:
    void rise();
    void fall();

    Node& _picture;
    Pulse _pulse;
    int _currentCount = 0;
    Handle _selectorFade;
};

}  // namespace zorvanek

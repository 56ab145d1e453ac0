#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

class KX_SocialButton;

/// Where a board is shown. On phones it clips the board and lets a "Zoom" button or a pinch double it and
/// one finger pan it; elsewhere it only holds it.
class ZoomWindow : public Widget {
public:
    /// Frames after a pan or zoom during which a lifted finger is not a tap.
    static constexpr int ZOOM_PAN_DELAY_TIME = 15;

    ZoomWindow();

    /// Put the board in here, placed in stage pixels, and then call `setHome`.
    Node& holder() { return _holder; }
    /// Zooms out. `home` is the area of the unzoomed board, which the zoomed board always covers.
    void setHome(const Rect& home);

    bool isZoomed() const { return _holder.scaleX() > 1; }
    bool recentlyPanned() const { return _zoomPanDelay < ZOOM_PAN_DELAY_TIME; }
    /// Counts as a pan, on phones.
    void restartDelay() { _zoomPanDelay = isPhone() ? 0 : ZOOM_PAN_DELAY_TIME; }
    /// Null except on phones.
    KX_SocialButton* zoomButton() { return _zoomButton; }

private:
    void onTouchLocation(const Touch& touch);
    void zoom(bool in);
    void moveTo(Point position);

    Node& _window;
    Node& _holder;
    KX_SocialButton* _zoomButton = nullptr;
    Rect _home;
    int _zoomPanDelay = ZOOM_PAN_DELAY_TIME;
};

}  // namespace zorvanek

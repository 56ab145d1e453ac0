/*
 * Lets a phone's player double the board and pan it by scaling and moving the holder inside a
 * clipped window. Button and pinch both end in zoom(), and zooms and pans alike in moveTo(), which
 * keeps the board over its home and restarts the tap delay. Elsewhere the constructor returns
 * early, so there is no clip, touch handler or button.
 */
#include "Game/Utils/ZoomWindow.h"

#include "Game/Utils/KX_SocialButton.h"

#include <algorithm>

namespace zorvanek {
namespace {

constexpr double ZOOMED_SCALE = 2;

}  // namespace

ZoomWindow::ZoomWindow() : _window(add()), _holder(_window.add())
{
    if (!isPhone())
        return;
    _window.setClipRect(Rect::centeredOn(stageCenter, tenths(7, 9)));
    onTouch(_holder, [this](const Touch& touch) { onTouchLocation(touch); });
    onFrame([this] { _zoomPanDelay = std::min(_zoomPanDelay + 1, ZOOM_PAN_DELAY_TIME); });

    _zoomButton = &add<KX_SocialButton>(1.5, 1, "Zoom", 24, "ZoomIn_Off", "ZoomOut_off");
    _zoomButton->setPosition(tenths(5, 9.35));
    onTap(*_zoomButton, [this] {
        if (!recentlyPanned())
            zoom(!isZoomed());
    });
}

void ZoomWindow::setHome(const Rect& home)
{
    _home = home;
    // With pivot and position at the same point, the board's stage coordinates hold at scale 1,
    // and zooming leaves the centre in place.
    _holder.setScale(1);
    _holder.setPivot(home.center());
    _holder.setPosition(home.center());
    if (_zoomButton)
        _zoomButton->setDown(false);
}

void ZoomWindow::onTouchLocation(const Touch& touch)
{
    if (touch.phase != TouchPhase::Moved)
        return;
    if (touch.fingers.size() == 1 && isZoomed()) {
        moveTo(_holder.position() + touch.movement());
    } else if (touch.fingers.size() == 2 && !recentlyPanned()) {
        // Measures the moved finger against the other one: going from 100 to 110 pixels apart
        // gives a spread of 10 and zooms in, while 0 keeps the present zoom.
        const Point other = touch.fingers[touch.fingers[0].id == touch.id ? 1 : 0].position;
        const double spread = (touch.position - other).length() - (touch.previous - other).length();
        zoom(spread == 0 ? isZoomed() : spread > 0);
    }
}

void ZoomWindow::zoom(bool in)
{
    _holder.setScale(in ? ZOOMED_SCALE : 1);
    _zoomButton->setDown(in);
    moveTo(_holder.position());
}

void ZoomWindow::moveTo(Point position)
{
    const Point center = _home.center();
    // A home 600 wide, doubled, may shift 600 * (2 - 1) / 2 = 300 pixels each way before its edge
    // would show. At scale 1 the slack is 0, which centres the board again.
    const Point slack = _home.size() * (_holder.scaleX() - 1) / 2;
    _holder.setPosition({std::clamp(position.x, center.x - slack.x, center.x + slack.x),
                         std::clamp(position.y, center.y - slack.y, center.y + slack.y)});
    _zoomPanDelay = 0;
}

}  // namespace zorvanek

/*
 * Converts a finger's position into a permitted whole number and that number back into a place for
 * the knob. Both directions span travel(), and both round through SliderRange::nearest().
 * Listeners hear of a change from follow() alone, and just when the value differs.
 */
#include "Engine/Controls/Slider.h"

#include "Engine/Display/Image.h"
#include "Engine/Display/Quad.h"

#include <cmath>

namespace zorvanek {

int SliderRange::nearest(double value) const
{
    if (value >= maximum)
        return maximum;
    const double steps = std::round(std::max(0.0, value - minimum) / step);
    // The maximum need not lie on a step. From 0 to 11 by 4, a value of 10.5 rounds to 3 steps,
    // and the resulting 12 is cut to 11.
    return std::min(minimum + static_cast<int>(steps) * step, maximum);
}

Slider::Slider(const SliderRange& range, int value, const SliderLook& look)
    : Box({look.trackSize.x, std::max(look.trackSize.y, look.knobWidth)}),
      _range(range),
      _track(add<Quad>(look.trackSize, look.trackColor)),
      _fill(add<Quad>(look.trackSize, look.fillColor)),
      _knob(add<Image>(look.knob))
{
    _track.centerAt(boxSize() / 2);
    _fill.setPosition(_track.bounds().origin());
    _knob.centerAt(boxSize() / 2);
    _knob.setWidth(look.knobWidth);
    _knob.setScale(_knob.scaleX());
    setValue(value);
    onTouch(*this, [this](const Touch& touch) { follow(touch); });
}

void Slider::setValue(int value)
{
    _value = _range.nearest(value);
    // The divisor of at least 1 keeps a range of a single value from dividing by zero; its share
    // is 0.
    const double share =
        static_cast<double>(_value - _range.minimum) / std::max(1, _range.maximum - _range.minimum);
    _knob.setX(_knob.width() / 2 + share * travel());
    _fill.setWidth(_knob.x());
}

void Slider::follow(const Touch& touch)
{
    // Follows the first finger alone, and gives up where the knob leaves no room to travel, which
    // would be a divisor of zero below.
    if (touch.id != touch.fingers.front().id || travel() <= 0)
        return;
    const double x = stageToLocal(touch.position).x;
    // Taking hold of the knob off its centre must not nudge it.
    if (touch.phase == TouchPhase::Began)
        _grip = touch.target == &_knob ? x - _knob.x() : 0;

    // The reverse of setValue(): with a track of 200, a knob of 20 and no grip, x = 100 gives 90 /
    // 180 = 0.5. A finger beyond the track gives a share outside 0 to 1, which nearest() brings
    // back into the range.
    const double share = (x - _grip - _knob.width() / 2) / travel();
    const int picked = _range.nearest(std::lerp(_range.minimum, _range.maximum, share));
    if (picked == _value)
        return;
    setValue(picked);
    changed.emit(picked);
}

}  // namespace zorvanek

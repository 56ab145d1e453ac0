/*
 * Lines items up along one axis in a clipped box and scrolls by moving their common parent.
 * Touches and wheel turns feed _motion, which owns the position, and a callback that runs while
 * there is motion advances it once a frame. Movement is reported through reportScroll(), which
 * raises _sliding, and rest through reportComplete(), which lowers it. Appending places just the
 * new item, while arrange() starts again from the first; both then refit the limit.
 */
#include "Engine/Controls/ScrollContainer.h"

#include <cmath>

namespace zorvanek {
namespace {

/// A finger may wander this many pixels and still be tapping.
constexpr double TAP_SLOP = 10;
/// The share of the window that a notch of the wheel scrolls.
constexpr double WHEEL_STEP = 0.2;

}  // namespace

ScrollContainer::ScrollContainer(Point size, const ListLayout& layout)
    : Box(size), _layout(layout), _content(add()), _nextPlace(layout.before)
{
    setClipRect(Rect(Point(), size));
    onTouch(*this, [this](const Touch& touch) { follow(touch); });
    onWheel(*this, [this](Wheel& wheel) { turn(wheel); });
}

void ScrollContainer::arrange()
{
    // References to disposed items must go first, because the loop below dereferences what is
    // left.
    std::erase_if(_items, [](const Ref<Node>& item) { return !item; });
    _nextPlace = _layout.before;
    for (const Ref<Node>& item : _items)
        place(*item);
    fitLimit();
}

void ScrollContainer::scrollTo(double offset)
{
    _motion.jumpTo(offset);
    showOffset();
}

void ScrollContainer::resized()
{
    setClipRect(Rect(Point(), boxSize()));
    arrange();
}

void ScrollContainer::append(Node& item)
{
    _items.emplace_back(item);
    place(item);
    fitLimit();
}

void ScrollContainer::place(Node& item)
{
    const Rect box = item.bounds();
    const double inset = _layout.inset.value_or(across(boxSize() - box.size()) / 2);
    // Shifts the item by the distance between its bounds and its place. An item at position 0
    // whose bounds start at -20 goes to position 120 for place 100, so that its visible edge
    // stands at 100.
    item.setPosition(item.position() + pointAt(_nextPlace, inset) - box.origin());
    _nextPlace += along(box.size()) + _layout.gap;
}

void ScrollContainer::fitLimit()
{
    // _nextPlace already counts a gap behind the last item, which is taken off again. Three items
    // of 50 with gaps of 10 reach 180; in a window of 100, with no space before or after, the
    // limit is 180 - 10 - 100 = 70.
    _motion.setLimit(_nextPlace - _layout.gap + _layout.after - along(boxSize()));
    showOffset();
}

void ScrollContainer::follow(const Touch& touch)
{
    if (touch.phase == TouchPhase::Began && !_finger) {
        // Catching a coasting list is no tap, but a click may well follow hard on the wheel.
        const bool afterWheel = _motion.gliding();
        _finger = touch.id;
        // Clears the goal that gliding() looks at, hence the question before it.
        _motion.hold();
        // The callback has to run during the hold too, since advance() measures the finger's speed
        // from frame to frame.
        keepMoving();
        if (afterWheel)
            reportComplete();
    }
    if (touch.id != _finger)
        return;

    if (touch.phase == TouchPhase::Ended) {
        _finger.reset();
        _motion.release();
    } else if (touch.phase == TouchPhase::Moved) {
        // Until the list slides, distance is taken from where the touch began, so small moves add
        // up: after 6 and 6 pixels the total of 12 passes the slop and is applied at once. From
        // then on each move adds just its own step. A list caught while coasting is still sliding
        // and follows without any slop.
        const Point from = _sliding ? touch.previous : touch.start;
        const double distance = along(stageToLocal(from) - stageToLocal(touch.position));
        if (_sliding || std::abs(distance) > TAP_SLOP) {
            _motion.drag(distance);
            reportScroll();
        }
    }
}

void ScrollContainer::turn(Wheel& wheel)
{
    if (maxOffset() == 0)
        return;
    wheel.taken = true;
    // Most mice have one wheel, so it also moves a horizontal list.
    const double notches = along(wheel.notches) != 0 ? along(wheel.notches) : wheel.notches.y;
    _motion.glideBy(notches * WHEEL_STEP * along(boxSize()));
    keepMoving();
}

void ScrollContainer::keepMoving()
{
    if (_moving.active())
        return;
    _moving = everyFrame([this] {
        const double before = offset();
        const bool moving = _motion.advance();
        if (!moving)
            _moving.cancel();
        // The last frame may still move the list. This has to precede reportComplete(), or
        // _sliding would be raised again after the end was reported.
        if (offset() != before)
            reportScroll();
        if (!moving)
            reportComplete();
    });
}

void ScrollContainer::showOffset()
{
    _content.setPosition(pointAt(-std::round(offset()), 0));
}

void ScrollContainer::reportScroll()
{
    showOffset();
    _sliding = true;
    scrolled.emit();
}

void ScrollContainer::reportComplete()
{
    // Stays silent if nothing was scrolled since the last completion, as after a plain tap. The
    // flag falls before the signal, so listeners already see sliding() as false.
    if (std::exchange(_sliding, false))
        scrollComplete.emit();
}

Point ScrollContainer::pointAt(double along, double across) const
{
    return _layout.axis == Axis::Horizontal ? Point(along, across) : Point(across, along);
}

}  // namespace zorvanek

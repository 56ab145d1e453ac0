#pragma once

#include "Engine/Controls/ScrollMotion.h"
#include "Engine/Display/Box.h"
#include "Engine/Scene/Ref.h"

namespace zorvanek {

enum class Axis { Horizontal, Vertical };

/// How a list lines its items up. Items are placed by their bounds, so their pivots do not matter.
struct ListLayout {
    Axis axis = Axis::Vertical;
    double gap = 0;
    double before = 0;  ///< space ahead of the first item
    double after = 0;   ///< space behind the last
    /// From the list's left (or top) edge to that of each item; without it, items are centred across.
    std::optional<double> inset;
};

/// A clipped window on a row or column of items, which scrolls by dragging and by the wheel and always
/// stands on whole pixels.
class ScrollContainer : public Box {
public:
    ScrollContainer(Point size, const ListLayout& layout);

    /// Makes an item and places it behind the others.
    template <class T = Node, class... Arguments>
    T& addItem(Arguments&&... arguments)
    {
        T& item = _content.add<T>(std::forward<Arguments>(arguments)...);
        append(item);
        return item;
    }

    /// Places all items anew; call it after filling, resizing or disposing any.
    void arrange();

    /// The items' parent. What is added to it directly scrolls along but takes no place in the layout.
    Node& content() const { return _content; }

    double offset() const { return _motion.offset(); }
    double maxOffset() const { return _motion.limit(); }
    /// Jumps, within the ends, without reporting it.
    void scrollTo(double offset);

    /// True from `scrolled` until `scrollComplete`, which spans the end of any touch that dragged the list
    /// or stopped it. Items ignore taps meanwhile.
    bool sliding() const { return _sliding; }

    Signal<> scrolled;
    Signal<> scrollComplete;

protected:
    void resized() override;

private:
    void append(Node& item);
    void place(Node& item);
    void fitLimit();

    void follow(const Touch& touch);
    void turn(Wheel& wheel);
    void keepMoving();
    void showOffset();
    void reportScroll();
    void reportComplete();

    double along(Point point) const { return _layout.axis == Axis::Horizontal ? point.x : point.y; }
    double across(Point point) const { return _layout.axis == Axis::Horizontal ? point.y : point.x; }
    Point pointAt(double along, double across) const;

    ListLayout _layout;
    Node& _content;
    std::vector<Ref<Node>> _items;
    double _nextPlace;
    ScrollMotion _motion;
    Handle _moving;
    std::optional<int> _finger;
    bool _sliding = false;
};

}  // namespace zorvanek

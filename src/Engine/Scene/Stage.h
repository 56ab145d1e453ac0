#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/TouchRouter.h"

namespace zorvanek {

class Bitmap;

/// The display tree with its clock and its input. One exists at a time, and nodes need it to.
class Stage {
public:
    /// Turns a frame into pixels; the window or the driver supplies it.
    using Camera = std::function<Bitmap(const DrawList&)>;

    Stage(Point size, Color background, Camera camera = {});
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    static Stage& current();

    Point size() const { return _size; }
    Node& root() { return _root; }

    /// One frame: frame handlers, then tweens, delayed calls and clips, then the disposed are destroyed.
    void step();
    void draw(DrawList& list) const;
    Bitmap screenshot() const;

    void touch(int id, TouchPhase phase, Point position);
    void wheel(Point position, Point notches) { _touches.wheel(position, notches); }
    /// The fingers that are down now will tap nothing when they are lifted.
    void interruptTouches() { _touches.interruptAll(); }
    /// Lifts every finger that is down now, which taps nothing.
    void endTouches() { _touches.endAll(); }
    void enterText(std::string_view utf8);
    void pressKey(Key key);

    /// Gives `target` the keyboard until a touch begins outside `node` or that node is disposed.
    void setFocus(Node& node, KeyboardTarget& target);
    void clearFocus();
    Node* focus() const { return _focus.get(); }

    Scheduler& scheduler() { return _scheduler; }
    Scheduler& frameHandlers() { return _frameHandlers; }
    void destroyAtEndOfFrame(std::unique_ptr<Node> node);
    /// What the end of a frame does; never from inside a callback.
    void destroyDisposed();

private:
    Point _size;
    Color _background;
    Camera _camera;
    Scheduler _frameHandlers;
    Scheduler _scheduler;
    std::vector<std::unique_ptr<Node>> _disposed;
    Node _root;
    TouchRouter _touches{_root};
    Ref<Node> _focus;
    KeyboardTarget* _keyboardTarget = nullptr;
};

}  // namespace zorvanek

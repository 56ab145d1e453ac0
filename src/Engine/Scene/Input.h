#pragma once

#include "Engine/Geometry.h"

#include <span>
#include <string_view>

namespace zorvanek {

class Node;

enum class TouchPhase { Began, Moved, Ended };

/// A finger, or the mouse while its button is down. Positions are stage pixels.
struct Finger {
    int id = 0;
    Point position;
    Point previous;  ///< the position at this finger's last event
    Point start;

    Point movement() const { return position - previous; }
};

/// What one finger just did.
struct Touch : Finger {
    TouchPhase phase = TouchPhase::Began;
    /// The node hit when the touch began, or its nearest ancestor if that has been disposed since.
    Node* target = nullptr;
    /// Every finger that began on the listening node or inside it, this one included, oldest first. Only
    /// this one has moved: each finger's move is an event of its own.
    std::span<const Finger> fingers;
    /// The listener has since been hidden or put under a window, or the real end was lost: this is no tap.
    bool interrupted = false;

    bool endsTap() const { return phase == TouchPhase::Ended && !interrupted; }
};

/// A turn of the mouse wheel, in notches: positive moves a list towards its end.
struct Wheel {
    Point notches;
    bool taken = false;  ///< set by the listener that used it, so that it bubbles no further
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, SelectAll };

/// What a node implements to be given the keyboard; see Stage::setFocus.
class KeyboardTarget {
public:
    virtual ~KeyboardTarget() = default;
    virtual void textEntered(std::string_view utf8) = 0;
    virtual void keyPressed(Key key) = 0;
    virtual void focusLost() = 0;
};

}  // namespace zorvanek

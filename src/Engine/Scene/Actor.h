#pragma once

#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Input.h"
#include "Engine/Time.h"

#include <functional>

namespace zorvanek {

using Action = std::function<void()>;

/// An owner that can wait and listen. Everything that it starts dies with it.
///
/// Every node is an actor; so is a controller that draws nothing. A member `Actor _pending;` groups calls
/// that `_pending.cancelCallbacks()` can call off together.
class Actor : public Owner {
public:
    /// Runs `action` on the first frame by which `delay` has passed, never before the next one.
    Handle after(Seconds delay, Action action);
    /// Runs `step` every frame with the share of `duration` that has passed, ending with exactly 1.
    Handle animate(Seconds duration, std::function<void(double)> step, Action done = {});
    /// Runs `action` every frame until it is cancelled, wherever its owner is.
    Handle everyFrame(Action action);

    /// Every touch event on `target` or inside it.
    Handle onTouch(Node& target, std::function<void(const Touch&)> listener);
    /// The start of a touch on `target`.
    Handle onPress(Node& target, Action action);
    /// The end of a touch that began on `target`, wherever it ends, unless it was interrupted.
    Handle onTap(Node& target, Action action);
    Handle onWheel(Node& target, std::function<void(Wheel&)> listener);
};

}  // namespace zorvanek

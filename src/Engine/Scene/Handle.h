#pragma once

#include "Engine/Owner.h"

#include <memory>

namespace zorvanek {

/// What the engine keeps for every callback that it may still run.
struct Registration {
    Lifetime owner;
    bool finished = false;

    bool active() const { return !finished && owner.alive(); }
};

/// Refers to a listener, tween, delayed call or frame handler. Keep it only to stop that callback before
/// its owner goes: dropping the handle stops nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Registration> registration) : _registration(std::move(registration)) {}

    bool active() const
    {
        const auto registration = _registration.lock();
        return registration && registration->active();
    }

    void cancel()
    {
        if (const auto registration = _registration.lock())
            registration->finished = true;
    }

private:
    std::weak_ptr<Registration> _registration;
};

}  // namespace zorvanek

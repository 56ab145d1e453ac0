/*
 * Silences callbacks through a flag shared with the lifetimes handed out; cancelling clears and
 * drops it, so later callbacks get a fresh one.
 */
#include "Engine/Owner.h"

namespace zorvanek {

Owner::~Owner()
{
    endLifetime();
}

Lifetime Owner::lifetime() const
{
    if (_ended)
        return {};
    if (!_alive)
        _alive = std::make_shared<bool>(true);
    return Lifetime(_alive);
}

void Owner::cancelCallbacks()
{
    if (_alive)
        *_alive = false;
    _alive.reset();
}

void Owner::endLifetime()
{
    cancelCallbacks();
    _ended = true;
}

}  // namespace zorvanek

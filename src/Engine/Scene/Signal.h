#pragma once

#include "Engine/Scene/Handle.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace zorvanek {

/// A list of listeners, run in the order attached. They may attach and cancel listeners, or even destroy
/// the signal, while it is being emitted.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    Handle connect(const Owner& owner, Listener listener)
    {
        std::erase_if(_slots, [](const auto& slot) { return !slot->active(); });
        _slots.push_back(std::make_shared<Slot>(Slot{{owner.lifetime()}, std::move(listener)}));
        return Handle(_slots.back());
    }

    void emit(Arguments... arguments) const
    {
        for (const auto& slot : std::vector(_slots))
            if (slot->active())
                slot->listener(arguments...);
    }

    /// Also stops an emission that is under way.
    void disconnectAll()
    {
        for (const auto& slot : _slots)
            slot->finished = true;
    }

    bool connected() const
    {
        return std::any_of(_slots.begin(), _slots.end(), [](const auto& slot) { return slot->active(); });
    }

private:
    struct Slot : Registration {
        Listener listener;
    };

    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace zorvanek

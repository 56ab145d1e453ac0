#pragma once

#include "Engine/Scene/Handle.h"

#include <functional>
#include <vector>

namespace zorvanek {

/// Runs tasks once a frame, in the order added. A task added during a frame first runs in the next.
class Scheduler {
public:
    /// Returns whether it wants another frame.
    using Task = std::function<bool()>;

    Handle add(const Owner& owner, Task task);
    void advance();

private:
    struct Entry : Registration {
        Task task;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace zorvanek

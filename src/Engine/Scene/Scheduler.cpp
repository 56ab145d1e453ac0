/*
 * Holds tasks as shared entries, runs the active ones once per advance and then drops those that
 * have finished, been cancelled or lost their owner.
 */
#include "Engine/Scene/Scheduler.h"

namespace zorvanek {

Handle Scheduler::add(const Owner& owner, Task task)
{
    _entries.push_back(std::make_shared<Entry>(Entry{{owner.lifetime()}, std::move(task)}));
    return Handle(_entries.back());
}

void Scheduler::advance()
{
    // By index, because a task may add others.
    for (std::size_t index = 0, count = _entries.size(); index < count; ++index) {
        // The entry has its own allocation, so this reference stays valid when a task makes the
        // list grow.
        Entry& entry = *_entries[index];
        if (entry.active() && !entry.task())
            entry.finished = true;
    }
    std::erase_if(_entries, [](const auto& entry) { return !entry->active(); });
}

}  // namespace zorvanek

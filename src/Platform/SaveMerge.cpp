/*
 * Settles two save states by their timestamps, in memory only. SaveStore clamps what it has read
 * before merging, so that a clock running ahead elsewhere cannot outrank later changes here, and
 * drops old tombstones last, before it writes.
 */
#include "Platform/SaveMerge.h"

#include <algorithm>

namespace zorvanek {
namespace {

std::vector<std::string> unitOf(const std::string& key, const SaveUnits& units)
{
    const auto unit = std::ranges::find_if(units, [&key](const std::vector<std::string>& keys) {
        return std::ranges::find(keys, key) != keys.end();
    });
    // A key that belongs to no unit is a unit of its own.
    return unit == units.end() ? std::vector{key} : *unit;
}

std::int64_t newestOf(const std::vector<std::string>& unit, const SaveState& state)
{
    std::int64_t newest = 0;
    for (const std::string& key : unit)
        newest = std::max(newest, state.timestampOf(key));
    return newest;
}

}  // namespace

std::int64_t saveClockNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void mergeChanges(SaveState& into, const SaveState& changes, const SaveKeys& changed, const SaveUnits& units)
{
    SaveKeys done;
    for (const std::string& key : changed) {
        if (done.contains(key))
            continue;
        const std::vector<std::string> unit = unitOf(key, units);
        done.insert(unit.begin(), unit.end());
        const std::int64_t changedAt = newestOf(unit, changes);
        // With a unit of a and b, changes at 50 and 0 beat stored ones at 10 and 40, since 50 >=
        // 40: both keys are replaced and both stamped 50.
        if (changedAt < newestOf(unit, into))
            continue;
        for (const std::string& part : unit) {
            if (const auto value = changes.values.find(part); value != changes.values.end())
                into.values.insert_or_assign(part, value->second);
            else
                into.values.erase(part);
            // Stamped even where the value was erased, which leaves the tombstone.
            into.changedAt.insert_or_assign(part, changedAt);
        }
    }
}

void clampTimestamps(SaveState& state, std::int64_t now, AheadTimestamps& met)
{
    for (auto& [key, when] : state.changedAt) {
        // Looked up before the clock is compared: 500 met at 100 becomes 100, and still does at
        // 600, when it is no longer ahead.
        if (const auto seen = met.find(when); seen != met.end())
            when = seen->second;
        else if (when > now)
            when = met.emplace(when, now).first->second;
    }
}

void dropOldTombstones(SaveState& state, std::int64_t now)
{
    const std::int64_t oldest =
        now - std::chrono::duration_cast<std::chrono::milliseconds>(TOMBSTONE_LIFETIME).count();
    // A key that still has a value keeps its timestamp, however old.
    std::erase_if(state.changedAt, [&](const auto& entry) {
        return entry.second < oldest && !state.values.contains(entry.first);
    });
}

}  // namespace zorvanek

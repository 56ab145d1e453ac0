#pragma once

#include "Platform/SaveFile.h"

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zorvanek {

using SaveKeys = std::set<std::string, std::less<>>;
/// Keys that hold only as a whole, as the parts of one identity.
using SaveUnits = std::vector<std::vector<std::string>>;

/// Milliseconds since the epoch by this copy's wall clock.
std::int64_t saveClockNow();

/// Lays the keys `changed` of `changes` over `into`, key by key, or unit by unit where they hold together:
/// the later timestamp stands, by the unit's newest on each side. Where both are equal the change stands, so
/// two copies' changes within the clock's tick may go either way.
void mergeChanges(SaveState& into, const SaveState& changes, const SaveKeys& changed, const SaveUnits& units);

/// The timestamps ahead of this copy's clock that it has met, each with the moment when it first met it.
using AheadTimestamps = std::map<std::int64_t, std::int64_t>;

/// A timestamp ahead of this copy's clock counts as now, so that a change made here later still stands; met
/// again, at the next flush, it counts as the same moment, or that change would be older than it.
void clampTimestamps(SaveState& state, std::int64_t now, AheadTimestamps& met);

/// Tombstones older than this are forgotten, so that removed keys do not pile up for ever. A copy still
/// holding an unsaved change made before such a removal (one that has gone without its lock for as long)
/// would bring the key back.
constexpr std::chrono::days TOMBSTONE_LIFETIME{30};

void dropOldTombstones(SaveState& state, std::int64_t now);

}  // namespace zorvanek

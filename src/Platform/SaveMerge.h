#pragma once

#include "Platform/SaveFile.h"

#include <chrono>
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

/// A timestamp ahead of this copy's clock counts as now, so that a change made here later still stands.
void clampTimestamps(SaveState& state, std::int64_t now);

/// Tombstones older than this are forgotten, so that removed keys do not pile up for ever. A copy still
/// holding an unsaved change made before such a removal (one that has gone without its lock for as long)
/// would bring the key back.
constexpr std::chrono::days TOMBSTONE_LIFETIME{30};

void dropOldTombstones(SaveState& state, std::int64_t now);

}  // namespace zorvanek

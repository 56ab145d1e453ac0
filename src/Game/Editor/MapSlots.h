#pragma once

#include "Game/Maps/Map.h"

#include <optional>
#include <vector>

namespace zorvanek {

class SaveStore;

/// A slot that holds something.
struct StoredMap {
    int slot = 0;
    std::optional<Map> map;  ///< none where the stored value is damaged
};

/// The save slots of one map size.
class MapSlots {
public:
    MapSlots(SaveStore& store, MapSize size) : _store(store), _size(size) {}

    /// By rising slot number.
    std::vector<StoredMap> list() const;
    std::optional<int> slotNamed(std::string_view name) const;
    /// The slot above the highest one taken, if there is one. Gaps are never filled.
    std::optional<int> nextSlot() const;

    /// Returns whether the map is on disk; if not, the slot keeps what it held.
    bool write(int slot, std::string_view name, const MapLayout& layout);

    enum class NewMap { SAVED, NOT_SAVED, NO_SLOT_FREE };
    /// Writes the map into the next slot by what the file holds now, under the save's lock, so that a slot
    /// that another copy has filled is never taken.
    NewMap writeNew(std::string_view name, const MapLayout& layout);

private:
    SaveStore& _store;
    MapSize _size;
};

}  // namespace zorvanek

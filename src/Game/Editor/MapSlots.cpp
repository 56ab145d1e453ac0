#include "Game/Editor/MapSlots.h"

#include "Game/Maps/UserMaps.h"
#include "Platform/SaveStore.h"

namespace zorvanek {

std::vector<StoredMap> MapSlots::list() const
{
    std::vector<StoredMap> stored;
    for (int slot = 1; slot <= NUM_SAVE_SLOTS; ++slot) {
        // A value of another type is as damaged as a torn text, and the slot is just as taken.
        const std::string key = userMapKey(_size, slot);
        if (!_store.has(key))
            continue;
        const std::optional<std::string> value = _store.getText(key);
        stored.push_back({slot, value ? parseUserMap(*value, _size) : std::nullopt});
    }
    return stored;
}

std::optional<int> MapSlots::slotNamed(std::string_view name) const
{
    for (const auto& [slot, map] : list())
        if (map && map->name == name)
            return slot;
    return std::nullopt;
}

std::optional<int> MapSlots::nextSlot() const
{
    const std::vector<StoredMap> stored = list();
    const int highest = stored.empty() ? 0 : stored.back().slot;
    return highest < NUM_SAVE_SLOTS ? std::optional(highest + 1) : std::nullopt;
}

bool MapSlots::write(int slot, std::string_view name, const MapLayout& layout)
{
    // Not kept where it is not written, or a later flush would store what the player was told had not been.
    return _store.update(
        [&](SaveStore& store) { store.set(userMapKey(_size, slot), userMapValue(name, layout)); });
}

MapSlots::NewMap MapSlots::writeNew(std::string_view name, const MapLayout& layout)
{
    std::optional<int> slot;
    const bool written = _store.update([&](SaveStore& store) {
        slot = nextSlot();
        if (slot)
            store.set(userMapKey(_size, *slot), userMapValue(name, layout));
    });
    if (!written)
        return NewMap::NOT_SAVED;
    return slot ? NewMap::SAVED : NewMap::NO_SLOT_FREE;
}

}  // namespace zorvanek

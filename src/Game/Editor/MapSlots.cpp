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
    const std::string key = userMapKey(_size, slot);
    const std::optional<SaveStore::Value> previous = _store.get(key);
    _store.set(key, userMapValue(name, layout));
    if (_store.flush())
        return true;

    // Otherwise a later flush would store what the player was told had not been saved.
    if (previous)
        _store.set(key, *previous);
    else
        _store.remove(key);
    return false;
}

}  // namespace zorvanek

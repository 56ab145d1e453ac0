/*
 * Turns a user's map into a save key and a line of text, and reads that text back.
 */
#include "Game/Maps/UserMaps.h"

namespace zorvanek {

std::string userMapKey(MapSize size, int slot)
{
    // The zero is fixed text, so slot 3 gives "_03Map".
    return "user" + sizeName(size) + "_0" + std::to_string(slot) + "Map";
}

std::string userMapValue(std::string_view name, const MapLayout& layout)
{
    return std::string(name) + ':' + layout.text();
}

std::optional<Map> parseUserMap(std::string_view value, MapSize size)
{
    // Searching from the end keeps "a:b" whole when the value is "a:b:" and a layout.
    const std::size_t colon = value.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::optional<MapLayout> layout = MapLayout::parseStrict(value.substr(colon + 1), size);
    if (!layout)
        return std::nullopt;
    return Map{
        .name = std::string(value.substr(0, colon)), .layout = std::move(*layout), .userCreated = true};
}

}  // namespace zorvanek

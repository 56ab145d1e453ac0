#pragma once

#include "Game/Maps/Map.h"
#include "Game/Utils/Widget.h"

#include <array>

namespace zorvanek {

class KX_Selector;
class Loader;
class MapPreview;
class ScrollContainer;

/// The maps on offer, by size.
using MapCatalogue = std::array<std::vector<Map>, MAP_SIZES.size()>;

/// The size picker over a sideways list of the maps of that size.
class MapsPage : public Widget {
public:
    explicit MapsPage(MapCatalogue maps);

    /// The first call starts building the list of small maps.
    void open();
    /// Whether a card of the list on show has been chosen.
    bool showsChoice() const { return static_cast<bool>(_frame); }

    Signal<MapSize> sizeShown;
    Signal<const Map&> mapChosen;

private:
    void showSize(MapSize size);
    void buildList(const std::vector<Map>& maps);
    void selectLevel(const MapPreview& card);

    MapCatalogue _maps;
    std::optional<MapSize> _mapSize;
    Rect _band;
    Ref<ScrollContainer> _list;
    Ref<KX_Selector> _frame;
    Ref<Loader> _loader;
    Handle _building;
};

}  // namespace zorvanek

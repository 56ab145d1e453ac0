/*
 * Stacks a translucent panel, a header with the map's name and a thumbnail of its layout, then
 * scales the whole.
 */
#include "Game/Maps/MapPreview.h"

#include "Game/Maps/MapThumbnail.h"

namespace zorvanek {
namespace {

constexpr Color HEADER_COLOR = 0x0F2048;
constexpr double HEADER_HEIGHT = 1;
constexpr double MARGIN = 0.25;

}  // namespace

MapPreview::MapPreview(Map map, double scale) : _map(std::move(map))
{
    add<NineSlice>(texture("scale9_black"), tenths(WIDTH, HEIGHT), WHITE, PANEL_ALPHA).centerAt();

    const Point header = tenths(0, (HEADER_HEIGHT - HEIGHT) / 2);
    addPanel(header, tenths(WIDTH, HEADER_HEIGHT), PANEL_ALPHA, HEADER_COLOR);
    addText(header, tenths(WIDTH - 2 * MARGIN, HEADER_HEIGHT), _map.name,
            questrial(40).with(Overflow::OneLine));

    // The box is 5 by 5.5 with its centre at 0.5, so it runs from -2.25 to 3.25 and keeps a
    // quarter unit clear above and below.
    add<MapThumbnail>(tenths(WIDTH - 2 * MARGIN, HEIGHT - HEADER_HEIGHT - 2 * MARGIN), _map.layout)
        .centerAt(tenths(0, HEADER_HEIGHT / 2));
    setScale(scale);
}

}  // namespace zorvanek

/*
 * Shows the maps of one size at a time and builds their cards only on demand. A change of size
 * clears the old list, puts up a loader and builds the new list a moment later from the stored
 * catalogue; tapping a card frames it and emits its map. The frame is a child of the list's
 * content, so a new size also drops the choice.
 */
#include "Game/Setup/MapsPage.h"

#include "Engine/Controls/ScrollContainer.h"
#include "Game/Maps/MapInfo.h"
#include "Game/Maps/MapPreview.h"
#include "Game/Setup/SetupStyle.h"
#include "Game/Setup/SizePicker.h"
#include "Game/Setup/TutorialPreview.h"
#include "Game/Utils/Loader.h"

namespace zorvanek {
namespace {

constexpr Seconds BUILD_DELAY = 0.05s;
/// The list stays hidden while the loader fades.
constexpr Seconds REVEAL_DELAY = 0.5s;

constexpr double CARD_GAP = 0.5;
constexpr double EXPLANATION_SCALE = 0.7;

}  // namespace

MapsPage::MapsPage(MapCatalogue maps)
    : _maps(std::move(maps)), _band(Rect::centeredOn(tenths(5, 5.45), tenths(10, isPhone() ? 5.2 : 5.5)))
{
    place<Quad>(_band.origin(), _band.size(), BLACK, setup::BAND_ALPHA);
    place<SizePicker>(tenths(5, setup::BUTTON_ROW)).picked.connect(*this, [this](MapSize size) {
        showSize(size);
    });
}

void MapsPage::open()
{
    if (!_mapSize)
        showSize(MapSize::Small);
}

void MapsPage::showSize(MapSize size)
{
    // Tapping the size already on show keeps its list and its choice.
    if (std::exchange(_mapSize, size) == size)
        return;
    _list.dispose();
    _loader.dispose();
    _loader = place<Loader>(stageCenter, "Loading Maps", 24);
    _loader->setTouchable(false);
    // Without this, a quick second pick would leave the first build pending, and both lists would
    // be placed.
    _building.cancel();
    _building = after(BUILD_DELAY, [this, size] {
        buildList(_maps.at(static_cast<int>(size)));
        _loader->startFadeOut();
    });
    sizeShown.emit(size);
}

void MapsPage::buildList(const std::vector<Map>& maps)
{
    const double gap = CARD_GAP * wTenPercent;
    auto& list =
        place<ScrollContainer>(_band.origin(), _band.size(),
                               ListLayout{.axis = Axis::Horizontal, .gap = gap, .before = gap, .after = gap});
    _list = list;
    for (int entry = 0; entry < std::ssize(maps); ++entry) {
        // The index counts maps, not list items, so the first explanation card does not shift the
        // place of the second.
        if (entry == MapInfo::FIRST_CAPTURE_ENTRY)
            list.addItem<TutorialPreview>(TutorialPreview::Topic::CaptureZone, EXPLANATION_SCALE);
        if (entry == MapInfo::FIRST_EROSION_ENTRY)
            list.addItem<TutorialPreview>(TutorialPreview::Topic::ErosionZone, EXPLANATION_SCALE);
        auto& card = list.addItem<MapPreview>(maps[entry], isPhone() ? 0.6 : 0.7);
        // Lifting the finger while the list slides is not a choice.
        onTap(card, [this, &list, &card] {
            if (!list.sliding())
                selectLevel(card);
        });
    }
    list.setVisible(false);
    list.after(REVEAL_DELAY, [&list] { list.setVisible(true); });
}

void MapsPage::selectLevel(const MapPreview& card)
{
    if (!_frame) {
        _frame = _list->content().add<KX_Selector>(MapPreview::WIDTH * card.scaleX() + 0.15,
                                                   MapPreview::HEIGHT * card.scaleY() + 0.2);
    }
    _frame->setPosition(card.position());
    _frame->startFlash();
    // Comes after the frame exists, since the setup screen answers by asking showsChoice().
    mapChosen.emit(card.map());
}

}  // namespace zorvanek

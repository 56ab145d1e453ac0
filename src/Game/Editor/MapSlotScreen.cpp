/*
 * Builds a dialog that lists the stored maps of one size and hands the chosen one to a callback. A
 * tap on a size refills the list, a tap on a slot records the choice and draws its outline and
 * preview, and Ok passes that choice on. The choice belongs to the list on show, so each refill
 * clears it.
 */
#include "Game/Editor/MapSlotScreen.h"

#include "Game/Maps/MapPreview.h"
#include "Game/Utils/KX_Button.h"

#include <algorithm>

namespace zorvanek {
namespace {

// In tenths of the stage, from its middle.
constexpr Point SIZE_BUTTON{1.3, 0.8};
constexpr Point FIRST_SIZE_BUTTON{-3, -1.75};
constexpr double SIZE_BUTTON_PITCH = SIZE_BUTTON.x * 1.125;
constexpr Point SLOT_SIZE{2, 0.8};
constexpr Point FIRST_SLOT{-2.65, -0.5};
constexpr Point SLOT_PITCH{2.15, 1};
// The slots stand in two columns and fill row by row. Index 3 is row 1, column 1, so its centre is
// (-2.65 + 2.15, -0.5 + 1) = (-0.5, 0.5).
constexpr Point PREVIEW_CENTER{2.2, -0.1};

constexpr double PREVIEW_SCALE = 0.5;
constexpr double DIMMED = 0.5;

Point fromMiddle(Point offset)
{
    return StageMetrics::stageCenter + StageMetrics::tenths(offset.x, offset.y);
}

/// The button of one stored map, around its origin.
class SaveSlot : public Widget {
public:
    explicit SaveSlot(const StoredMap& stored)
    {
        addPanel({}, tenths(SLOT_SIZE.x, SLOT_SIZE.y), 1);
        addText({}, tenths(SLOT_SIZE.x - 0.2, SLOT_SIZE.y), stored.map ? stored.map->name : "Damaged Map",
                dekar(24).with(Overflow::OneLine))
            .setAlpha(stored.map ? 1 : DIMMED);
    }
};

}  // namespace

MapSlotScreen::MapSlotScreen(Mode mode, MapSize size, std::function<void(const StoredMap&)> confirmed)
    : EditorDialog(8, 7), _mode(mode), _confirmed(std::move(confirmed))
{
    createHeader(mode == Mode::Load ? "Load Map" : "Save Map");
    addPanel(fromMiddle(PREVIEW_CENTER), tenths(3, 4.1), 1);

    for (const MapSize each : MAP_SIZES) {
        const int index = static_cast<int>(each);
        auto& button =
            place<KX_Button>(fromMiddle(FIRST_SIZE_BUTTON + Point(index * SIZE_BUTTON_PITCH, 0)),
                             SIZE_BUTTON.x, SIZE_BUTTON.y, "View your " + sizeName(each) + " Maps", 22);
        // When saving, the size is fixed by the map at hand, so these buttons only show it.
        button.setTouchable(mode == Mode::Load);
        onOpenTap(button, [this, each] { showSize(each); });
        _sizeButtons[index] = &button;
    }
    onOpenTap(addOkButton(true), [this] { confirm(); });
    addCloseButton();
    // Comes after the loop, since it dereferences every entry of _sizeButtons.
    showSize(size);
}

void MapSlotScreen::showSize(MapSize size)
{
    for (const MapSize each : MAP_SIZES)
        _sizeButtons[static_cast<int>(each)]->setAlpha(each == size ? 1 : DIMMED);
    // Without this, Ok could still hand over a map of the size shown before.
    _chosenSaveSlot.reset();
    _choice.dispose();
    _slots.dispose();
    _slots = add<Widget>();

    std::vector<StoredMap> list = MapSlots(*saveDataObject, size).list();
    // The list comes by rising slot number, so for the other sizes the highest slot is shown
    // first.
    if (size != MapSize::Small)
        std::ranges::reverse(list);
    for (std::size_t index = 0; index < list.size(); ++index) {
        const std::size_t row = index / 2;
        const Point center = fromMiddle(FIRST_SLOT + Point(index % 2 * SLOT_PITCH.x, row * SLOT_PITCH.y));
        onOpenTap(_slots->place<SaveSlot>(center, list[index]),
                  [this, stored = list[index], center] { selectedSaveSlot(stored, center); });
    }
}

void MapSlotScreen::selectedSaveSlot(const StoredMap& stored, Point center)
{
    _chosenSaveSlot = stored;
    _choice.dispose();
    _choice = add<Widget>();
    // The outline lies over the slot's own button and must not take its taps.
    _choice->setTouchable(false);
    _choice->add<NineSlice>(texture("scale9_outline"), tenths(SLOT_SIZE.x, SLOT_SIZE.y)).centerAt(center);
    if (stored.map)
        _choice->place<MapPreview>(fromMiddle(PREVIEW_CENTER), *stored.map, PREVIEW_SCALE);
}

void MapSlotScreen::confirm()
{
    if (!_chosenSaveSlot)
        return;
    // A damaged slot may be overwritten but not loaded: in Load mode Ok does nothing on one, and
    // the screen stays open.
    if (_mode == Mode::Save)
        _confirmed(*_chosenSaveSlot);
    else if (_chosenSaveSlot->map)
        answer([this] { _confirmed(*_chosenSaveSlot); });
}

}  // namespace zorvanek

/*
 * Joins board, palette, controls and dialogs into the editor's screen. The board in _board holds
 * the map; drawing another size or a stored map replaces the whole board, and with it the record
 * of changes. Buttons open dialogs in _dialogs, whose callbacks lead back to drawBoard or to
 * saving. Saving ends in tellSaved, directly or after a slot has been chosen or an overwrite
 * confirmed.
 */
#include "Game/Editor/MapEditor.h"

#include "Game/Editor/EditorBoard.h"
#include "Game/Editor/EditorPalette.h"
#include "Game/Editor/MapSlotScreen.h"
#include "Game/Editor/Prompts.h"
#include "Game/UI/Achievements/Achievements.h"
#include "Game/Utils/KX_Button.h"
#include "Game/Utils/KX_SocialButton.h"
#include "Game/Utils/ZoomWindow.h"
#include "Platform/Services/DeviceServices.h"

namespace zorvanek {
namespace {

constexpr const char* VISIT_EVENT = "Editor";

// In tenths of the stage.
constexpr double CONTROLS_X = 1.43;
constexpr double TOGGLE_SIDE = 0.75;
constexpr double FOOTER_Y = 9.3;
constexpr double BOARD_SHIFT = 1.3;  ///< to the right of the middle, to make room for the controls

}  // namespace

MapEditor::MapEditor(Action leaving)
    : _zoom(place<ZoomWindow>(tenths(BOARD_SHIFT, 0))),
      _palette(place<EditorPalette>(tenths(CONTROLS_X, 3.3))),
      _mapName(place<TextField>(tenths(0.2, 0.1), tenths(isPhone() ? 3.1 : 5, 0.8), "New Map",
                                dekar(38).with(HAlign::Left).with(Overflow::OneLine))),
      _dialogs(add())
{
    _mapName.setTouchable(false);
    // Beside Back, where it covers no square.
    if (Node* zoomButton = _zoom.zoomButton())
        zoomButton->setPosition(tenths(1.9 - BOARD_SHIFT, FOOTER_Y));
    _zoom.restartDelay();
    addControls();
    addBackButton(std::move(leaving));
    addChild(_dialogs);

    // Needs the controls, since showCurrentSize uses the size toggles and their frame.
    drawBoard(MapLayout(MapSize::Small));
    // The board never ends a stroke itself; without this the next one would inherit its erase code
    // and its already changed squares.
    onTouch(*this, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended)
            _board->endStroke();
    });
    services->analytics->startTimedEvent(VISIT_EVENT);
}

void MapEditor::death()
{
    // Closes the event that the constructor started.
    services->analytics->endTimedEvent(VISIT_EVENT);
    dispose();
}

const MapLayout& MapEditor::layout() const
{
    return _board->layout();
}

void MapEditor::addControls()
{
    const auto addCommand = [this](double x, double y, std::string caption) -> Node& {
        return place<KX_Button>(tenths(CONTROLS_X + x, y), 1.2, 0.55, std::move(caption), 28);
    };
    onDialogTap(addCommand(-0.63, 1.25, "Save"),
                [this] { _dialogs.add<SaveScreen>([this](const std::string& name) { saveMap(name); }); });
    onDialogTap(addCommand(0.63, 1.25, "Load"), [this] { addloadScreen(); });
    onDialogTap(addCommand(0, 1.9, "Reset"), [this] { offerBlankBoard(layout().size()); });

    for (const MapSize size : MAP_SIZES) {
        const int index = static_cast<int>(size);
        // The toggle with index 1 stands in the middle, its neighbours 0.855 to either side.
        auto& toggle = place<KX_Button>(tenths(CONTROLS_X + (index - 1) * 0.855, 2.7), TOGGLE_SIDE,
                                        TOGGLE_SIDE, sizeName(size), 20, WHITE);
        toggle.setToggle(true);
        onDialogTap(toggle, [this, size] { offerBlankBoard(size); });
        _sizeToggles[index] = &toggle;
    }
    // A pressed button is as dark as the background, and would pass for a missing one.
    _sizeFrame = add<NineSlice>(texture("scale9_outline"), tenths(TOGGLE_SIDE, TOGGLE_SIDE));
    _sizeFrame->setTouchable(false);
}

void MapEditor::addBackButton(Action leaving)
{
    const Point size = isPhone() ? Point(0.75, 1) : Point(0.5, 0.75);
    auto& back = place<KX_Button>(tenths(0.2 + size.x / 2, FOOTER_Y), size.x, size.y, "Zorvanek_BTN_Back",
                                  "Zorvanek_BTN_Back_Down");
    onLiveTap(back, [this, leaving = std::move(leaving)] {
        leaving();
        startFadeOut();
    });
}

void MapEditor::onDialogTap(Node& button, Action open)
{
    onTap(button, [this, open = std::move(open)] {
        // Opens nothing while another dialog is present or the editor is closing. The refused tap
        // may have flipped a size toggle, so the toggles are set back to the board's size.
        if (_dialogs.children().empty() && !closing())
            open();
        else
            showCurrentSize();
    });
}

void MapEditor::drawBoard(MapLayout layout)
{
    // The layout was taken by value, so the new map does not depend on the board that is disposed
    // of here.
    _board.dispose();
    _board = _zoom.holder().add<EditorBoard>(std::move(layout), _palette, _zoom);
    _board->centerAt(stageCenter);
    _zoom.setHome(_board->bounds());
    showCurrentSize();
}

void MapEditor::showCurrentSize()
{
    for (const MapSize size : MAP_SIZES)
        _sizeToggles[static_cast<int>(size)]->setDown(size == layout().size());
    _sizeFrame->centerAt(_sizeToggles[static_cast<int>(layout().size())]->position());
}

void MapEditor::offerBlankBoard(MapSize size)
{
    const auto changeMapSize = [this, size] { drawBoard(MapLayout(size)); };
    // Only a changed map is worth a question. A freshly drawn or loaded board counts as unchanged,
    // because it has a new canvas.
    if (_board->cellChanged())
        _dialogs.add<ChangeMapScreen>(changeMapSize, [this] { showCurrentSize(); });
    else
        changeMapSize();
}

void MapEditor::addloadScreen()
{
    _dialogs.add<MapSlotScreen>(MapSlotScreen::Mode::Load, layout().size(), [this](const StoredMap& stored) {
        _mapName.setText(stored.map->name);
        drawBoard(stored.map->layout);
    });
}

void MapEditor::saveMap(const std::string& name)
{
    MapSlots slots(*saveDataObject, layout().size());
    // Three cases: a name already in use leads to the overwrite question, a free slot is written
    // at once, and with none free the player picks a slot to overwrite.
    if (const auto taken = slots.slotNamed(name)) {
        addMapOverwriteScreen(*taken, name);
    } else if (const MapSlots::NewMap written = slots.writeNew(name, layout());
               written != MapSlots::NewMap::NO_SLOT_FREE) {
        // Any other result but SAVED is reported as a failure.
        tellSaved(written == MapSlots::NewMap::SAVED, name);
    } else {
        _mapSlotScreen = _dialogs.add<MapSlotScreen>(
            MapSlotScreen::Mode::Save, layout().size(),
            [this, name](const StoredMap& stored) { addMapOverwriteScreen(stored.slot, name); });
    }
    achievements->updateAchievementProgress(Achievement::CREATE_MAP_1);
}

void MapEditor::addMapOverwriteScreen(int slot, const std::string& name)
{
    // The slot screen stays open under the question, so another tap there must not add a second
    // one.
    if (_overwriteScreen)
        return;
    // Both answers use this. A name already in use leads here without a slot screen, hence the
    // test.
    const auto closeSlotScreen = [this] {
        if (_mapSlotScreen)
            _mapSlotScreen->startFadeOut();
    };
    // Copies slot and name, since it runs after this method has returned.
    const auto overwriteMap = [=, this] {
        closeSlotScreen();
        write(slot, name);
    };
    _overwriteScreen = _dialogs.add<OverwriteScreen>(overwriteMap, closeSlotScreen);
}

void MapEditor::write(int slot, const std::string& name)
{
    tellSaved(MapSlots(*saveDataObject, layout().size()).write(slot, name, layout()), name);
}

void MapEditor::tellSaved(bool saved, const std::string& name)
{
    // After a failure the old name stays, as the map on the board was not stored under the new
    // one.
    if (saved)
        _mapName.setText(name);
    _dialogs.add<MapCreatedScreen>(saved);
}

}  // namespace zorvanek

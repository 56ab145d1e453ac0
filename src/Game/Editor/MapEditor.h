#pragma once

#include "Game/Utils/KX_UI.h"
#include "Rules/MapLayout.h"

#include <array>

namespace zorvanek {

class EditorBoard;
class EditorPalette;
class KX_Button;
class MapSlotScreen;
class OverwriteScreen;
class ZoomWindow;

/// The screen on which the player paints, saves and loads maps. Each of its dialogs covers the stage, so
/// the board cannot change while one is open.
class MapEditor : public KX_UI {
public:
    /// `leaving` runs when the player goes back; the screen then fades out and removes itself.
    explicit MapEditor(Action leaving);

    const MapLayout& layout() const;

private:
    void death() override;

    void addControls();
    void addBackButton(Action leaving);
    /// Opens a dialog, unless one is open already: two fingers can tap two buttons.
    void onDialogTap(Node& button, Action open);

    void drawBoard(MapLayout layout);
    void showCurrentSize();
    /// Asks first if that would discard changes.
    void offerBlankBoard(MapSize size);
    void addloadScreen();

    void saveMap(const std::string& name);
    void addMapOverwriteScreen(int slot, const std::string& name);
    void write(int slot, const std::string& name);
    /// Names the map where it was saved, and tells the player whether it was.
    void tellSaved(bool saved, const std::string& name);

    ZoomWindow& _zoom;
    EditorPalette& _palette;
    TextField& _mapName;
    std::array<KX_Button*, MAP_SIZES.size()> _sizeToggles{};
    Ref<Node> _sizeFrame;
    Ref<EditorBoard> _board;
    Node& _dialogs;
    Ref<MapSlotScreen> _mapSlotScreen;
    Ref<OverwriteScreen> _overwriteScreen;
};

}  // namespace zorvanek

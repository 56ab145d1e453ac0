#pragma once

#include "Game/Editor/EditorDialog.h"
#include "Game/Editor/MapSlots.h"

#include <array>

namespace zorvanek {

/// Lists the stored maps of one size and previews the chosen one.
class MapSlotScreen : public EditorDialog {
public:
    enum class Mode {
        Load,  ///< of any size; Ok closes the screen
        Save,  ///< the map to replace, of the given size only; the screen stays open behind the question
    };

    MapSlotScreen(Mode mode, MapSize size, std::function<void(const StoredMap&)> confirmed);

private:
    void showSize(MapSize size);
    void selectedSaveSlot(const StoredMap& stored, Point center);
    void confirm();

    Mode _mode;
    std::function<void(const StoredMap&)> _confirmed;
    std::array<Node*, MAP_SIZES.size()> _sizeButtons{};
    Ref<Widget> _slots;
    Ref<Widget> _choice;  ///< the outline and the preview
    std::optional<StoredMap> _chosenSaveSlot;
};

}  // namespace zorvanek

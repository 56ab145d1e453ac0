#pragma once

#include "Game/Core/Overlays/ChoiceWindow.h"
#include "Game/Editor/EditorDialog.h"

namespace zorvanek {

/// Asks for a map's name.
class SaveScreen : public EditorDialog {
public:
    explicit SaveScreen(const std::function<void(const std::string&)>& named);
};

/// Says whether a map has been saved.
class MapCreatedScreen : public EditorDialog {
public:
    explicit MapCreatedScreen(bool saved);
};

class OverwriteScreen : public ChoiceWindow {
public:
    OverwriteScreen(Action yes, Action no);
};

class ChangeMapScreen : public ChoiceWindow {
public:
    ChangeMapScreen(Action yes, Action no);
};

}  // namespace zorvanek

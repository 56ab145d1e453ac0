#pragma once

#include "Game/Utils/KX_Window.h"

namespace zorvanek {

/// The settings over a match. It removes itself.
class GameOptions : public KX_Window {
public:
    /// A local match's, which also shows and hides these two for the rest of the match.
    GameOptions(Node& percentBar, Node& undoButton);
    /// An online match's: the volumes and animations alone, with buttons that wait for the fade-in.
    GameOptions();

private:
    void addSwitch(double y, std::string label, Node& element);
    void death() override { dispose(); }
};

}  // namespace zorvanek

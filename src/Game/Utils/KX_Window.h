#pragma once

#include "Game/Utils/KX_UI.h"

namespace zorvanek {

/// A modal window over a darkened stage. It stays at the stage's origin.
class KX_Window : public KX_UI {
public:
    KX_Window();

protected:
    /// Adds the panel, sized in tenths of the stage, in the middle of the stage.
    void createbackground(double width, double height);
    /// Adds the title strip along the top of the panel.
    void createHeader(std::string title);

    /// Where the two lie, for placing the content.
    Rect _background;
    Rect _header;
};

}  // namespace zorvanek

#pragma once

#include "Game/Utils/KX_Window.h"

#include <vector>

namespace zorvanek {

class KX_Button;

/// One button of a ChoiceWindow.
struct Choice {
    std::string caption;
    /// May be empty, and may dispose the window's owner.
    Action action;
    bool closesWindow = true;
    /// Otherwise it is dimmed and ignores taps.
    bool enabled = true;
};

/// A modal window with a title and a few buttons. They answer from the first frame, and no longer once one
/// has closed the window. It removes itself.
class ChoiceWindow : public KX_Window {
public:
    /// An empty window, sized in tenths of the stage.
    ChoiceWindow(std::string title, double width, double height);

    /// Fills the window with a column of buttons, so many tenths wide.
    void offer(std::vector<Choice> choices, double buttonWidth = 2);
    /// Fills the window with a question above "Yes" and "No".
    void ask(std::string question, Action yes, Action no = {});

private:
    void addButton(Point center, double width, Choice choice);
    void death() override { dispose(); }
};

/// How high the buttons of the match's overlays are, in tenths of the stage.
inline double overlayButtonHeight()
{
    return MainStatics::isPhone() ? 1 : 0.75;
}

}  // namespace zorvanek

#pragma once

#include "Game/Utils/KX_Window.h"

namespace zorvanek {

/// A window of the editor. It takes one answer, also while it fades in, and then removes itself.
class EditorDialog : public KX_Window {
protected:
    /// Sized in tenths of the stage.
    EditorDialog(double width, double height);

    /// Runs `action` and closes, unless the dialog has been answered already.
    void answer(const Action& action = {});
    /// A tap that counts until the dialog has been answered.
    void onOpenTap(Node& target, Action action);

    /// In the middle of the panel's bottom edge.
    Node& addOkButton(bool large);
    /// The X in the bottom left corner.
    void addCloseButton();

private:
    void death() override { dispose(); }
};

}  // namespace zorvanek

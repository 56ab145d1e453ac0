/*
 * Gives the editor's windows a shared way to be answered once: answers and taps are both tested
 * against closing(), and an answer starts the fade.
 */
#include "Game/Editor/EditorDialog.h"

#include "Game/Utils/CloseButton.h"

namespace zorvanek {
namespace {

/// Between a button and the panel's edge, in tenths of the stage's height.
constexpr double MARGIN = 0.2;

}  // namespace

EditorDialog::EditorDialog(double width, double height)
{
    createbackground(width, height);
}

void EditorDialog::answer(const Action& action)
{
    if (closing())
        return;
    // The close button passes no action and merely closes.
    if (action)
        action();
    startFadeOut();
}

void EditorDialog::onOpenTap(Node& target, Action action)
{
    onTap(target, [this, action = std::move(action)] {
        // The window stays open after the action, unless the action itself closes it.
        if (!closing())
            action();
    });
}

Node& EditorDialog::addOkButton(bool large)
{
    const Point size = large ? Point(1.5, 1) : Point(1.3, 0.8);
    const double y = _background.bottom() - (MARGIN + size.y / 2) * hTenPercent;
    return place<KX_Button>({stageCenter.x, y}, size.x, size.y, "Ok", 22);
}

void EditorDialog::addCloseButton()
{
    onTap(add<CloseButton>(_background), [this] { answer(); });
}

}  // namespace zorvanek

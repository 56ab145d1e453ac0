/*
 * Holds the small dialogs around saving a map and changing its size: one takes a name, one reports
 * the outcome, and two ask a yes or no question. Each fills itself in its constructor and reports
 * back through the callbacks it was given.
 */
#include "Game/Editor/Prompts.h"

#include "Engine/Controls/TextInput.h"

namespace zorvanek {
namespace {

constexpr double PANEL_WIDTH = 4.5;
constexpr double PANEL_HEIGHT = 4;

}  // namespace

SaveScreen::SaveScreen(const std::function<void(const std::string&)>& named)
    : EditorDialog(PANEL_WIDTH, PANEL_HEIGHT)
{
    createHeader("Name Your Map");

    // Higher up on a phone, whose keyboard covers the lower half of the screen.
    const bool raised = isPhone() && isAndroid();
    // Offsets are in tenths of the stage: a raised strip sits 0.25 higher and is 0.85 tall instead
    // of 0.65.
    const Rect strip =
        Rect::centeredOn(stageCenter - tenths(0, raised ? 0.25 : 0), tenths(3, raised ? 0.85 : 0.65));
    place<Quad>(strip.origin(), strip.size(), BLACK, 0.5);
    auto& input = place<TextInput>(strip.origin(), strip.size(), "Your Map", dekar(38));
    input.focus();

    // Shared by the keyboard's submit and the Ok button. It copies `named`, because the
    // constructor's reference may be gone by the time the player answers, and reads the text only
    // then.
    const auto confirm = [this, &input, named] { answer([&] { named(input.value()); }); };
    input.submitted.connect(*this, confirm);
    onTap(addOkButton(isPhone()), confirm);
    addCloseButton();
}

MapCreatedScreen::MapCreatedScreen(bool saved) : EditorDialog(PANEL_WIDTH, PANEL_HEIGHT)
{
    addText(stageCenter - tenths(0, 0.5), tenths(PANEL_WIDTH - 0.4, 2),
            saved ? "Your map has been saved" : "Your map could not be saved",
            dekar(38).with(Overflow::Shrink));
    onTap(addOkButton(false), [this] { answer(); });
}

OverwriteScreen::OverwriteScreen(Action yes, Action no)
    : ChoiceWindow("Overwrite?", PANEL_WIDTH, PANEL_HEIGHT)
{
    ask("A map by this name aready exists, overwrite it?", std::move(yes), std::move(no));
}

ChangeMapScreen::ChangeMapScreen(Action yes, Action no)
    : ChoiceWindow("Change Map Size", PANEL_WIDTH, PANEL_HEIGHT)
{
    ask("You will lose all your work. Proceed?", std::move(yes), std::move(no));
}

}  // namespace zorvanek

/*
 * Builds the options window in two layouts: one over a match, with switches for two elements of
 * its screen, and a smaller one with the settings alone. The switches hold references, so both
 * elements must last as long as the window.
 */
#include "Game/Core/Overlays/GameOptions.h"

#include "Game/UI/Options/CheckBox.h"
#include "Game/UI/Options/SettingsControls.h"
#include "Game/Utils/CloseButton.h"

namespace zorvanek {

GameOptions::GameOptions(Node& percentBar, Node& undoButton)
{
    createbackground(5, 9.75);
    createHeader("Options");
    place<SettingsControls>(tenths(5, 1.35), *this, SettingsControls::Setting::Match);
    addSwitch(7.65, "Show Top Bar", percentBar);
    addSwitch(8.5, "Show Undo", undoButton);
    onTap(add<CloseButton>(_background), [this] { startFadeOut(); });
}

GameOptions::GameOptions()
{
    createbackground(5, isPhone() ? 8 : 7.5);
    place<SettingsControls>({stageCenter.x, _background.y + 0.4 * hTenPercent}, *this,
                            SettingsControls::Setting::MainMenu);
    onLiveTap(add<CloseButton>(_background), [this] { startFadeOut(); });
}

void GameOptions::addSwitch(double y, std::string label, Node& element)
{
    addText(tenths(4.85, y), tenths(2.5, 0.7), std::move(label),
            dekar(38).with(HAlign::Right).with(Overflow::Shrink));
    // Both callbacks go straight to the element, so its visibility is the only record of the
    // choice and the box reads it from there.
    place<CheckBox>(
        tenths(6.5, y), Point(0.5, 0.7), [&element] { return element.visible(); },
        [&element] { element.setVisible(!element.visible()); });
}

}  // namespace zorvanek

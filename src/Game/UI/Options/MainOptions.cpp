#include "Game/UI/Options/MainOptions.h"

#include "Game/UI/Options/SettingsControls.h"
#include "Game/Utils/CloseButton.h"

namespace zorvanek {

MainOptions::MainOptions(Action openCredits)
{
    createbackground(5, 8);
    // The phones' taller buttons need the room that the panel has to spare at its top.
    place<SettingsControls>(stageCenter - tenths(0, isPhone() ? 3.5 : 3.2), *this,
                            SettingsControls::Setting::MainMenu);

    auto& close = add<CloseButton>(_background);
    onLiveTap(close, [this] { startFadeOut(); });

    auto& credits = place<KX_Button>({stageCenter.x, close.y()}, 1, isPhone() ? 1 : 0.75, "Credits", 24);
    onLiveTap(credits, [this, openCredits = std::move(openCredits)] {
        startFadeOut();
        openCredits();
    });
}

}  // namespace zorvanek

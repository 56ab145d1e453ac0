#pragma once

#include "Game/Core/Overlays/ChoiceWindow.h"

namespace zorvanek {

/// The overlay behind a match's X button.
class QuitScreen : public ChoiceWindow {
public:
    /// A local game's, which asks before the match is forfeited.
    explicit QuitScreen(Action quitGame);
    /// A campaign level's.
    QuitScreen(Action retryGame, Action backToCampaign);
};

}  // namespace zorvanek

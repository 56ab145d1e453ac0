#pragma once

#include "Game/Core/Overlays/ChoiceWindow.h"

namespace zorvanek {

/// The end of a campaign level that the player has lost.
class DefeatScreen : public ChoiceWindow {
public:
    DefeatScreen(Action viewStats, Action retryGame, Action backToCampaign);
};

}  // namespace zorvanek

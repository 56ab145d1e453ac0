/*
 * Offers three ways on from a lost level, and plays the loss sound as soon as it is constructed.
 */
#include "Game/Core/Overlays/DefeatScreen.h"

#include "Game/Sound/SoundController.h"

namespace zorvanek {

DefeatScreen::DefeatScreen(Action viewStats, Action retryGame, Action backToCampaign)
    : ChoiceWindow("Defeat", 3.5, 4.75)
{
    offer({{"View Stats", std::move(viewStats)},
           {"Retry", std::move(retryGame)},
           {"Campaign", std::move(backToCampaign)}});
    sSoundController->playLossSound();
}

}  // namespace zorvanek

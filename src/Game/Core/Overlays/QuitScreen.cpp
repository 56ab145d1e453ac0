/*
 * Fills the "Quit" window with a question or a list; "No" and "Resume" carry no action and just
 * close it.
 */
#include "Game/Core/Overlays/QuitScreen.h"

namespace zorvanek {

QuitScreen::QuitScreen(Action quitGame) : ChoiceWindow("Quit", 5, 5)
{
    ask("Are you sure you want to Quit?", std::move(quitGame));
}

QuitScreen::QuitScreen(Action retryGame, Action backToCampaign) : ChoiceWindow("Quit", 5, 5)
{
    offer({{"Resume", {}}, {"Retry", std::move(retryGame)}, {"Campaign", std::move(backToCampaign)}});
}

}  // namespace zorvanek

#include "Game/OnlinePlay/Match/OnlineOverlays.h"

#include "Game/Sound/SoundController.h"
#include "Game/Utils/KX_Button.h"

#include <fmt/core.h>

namespace zorvanek {

OnlineQuitScreen::OnlineQuitScreen(Action surrender, Action backToGamesList)
    : ChoiceWindow("Quit", 5, isPhone() ? 5 : 4.25), _surrender(std::move(surrender))
{
    offer({{.caption = "Return to Game"},
           {.caption = "Surrender",
            .action = [this] { addSurrenderScreen(); },
            .closesWindow = false,
            .enabled = _surrender != nullptr},
           {.caption = "Back to Game List", .action = std::move(backToGamesList)}},
          isPhone() ? 3.25 : 2.5);
}

// As a child, the question goes with this window if the match ends in some other way.
void OnlineQuitScreen::addSurrenderScreen()
{
    add<ChoiceWindow>("Surrender", 6, isPhone() ? 4.5 : 3.5)
        .ask("Are you sure you want to Surrender", [this] {
            if (closing())
                return;
            startFadeOut();
            _surrender();
        });
}

OtherPlayerSurrendered::OtherPlayerSurrendered(const std::string& nickname, Action closed)
    : Prompt(nickname + " has surrendered!", questrial(36).with(Overflow::Shrink), std::move(closed))
{
    addOkButton();
}

OnlineVictoryScreen::OnlineVictoryScreen(Verdict verdict, Action viewStats)
    : VictoryScreen(verdict, std::move(viewStats), {}, std::nullopt),
      // The line keeps its row from the start, so that "View Stats" stays put when the points arrive.
      _pointsText(addText(rowCenter(0), tenths(5, 0.75), "", dekar(32)))
{
    _viewStats->setPosition(rowCenter(1));
}

void OnlineVictoryScreen::setChangeInScoreText(int change)
{
    _pointsText.setText(fmt::format("You gained {} points!", change));
}

OnlineDefeatScreen::OnlineDefeatScreen(Team winner, Action viewStats)
    : ResultScreen(winner, "DEFEAT", std::move(viewStats))
{
    sSoundController->playLossSound();
}

}  // namespace zorvanek

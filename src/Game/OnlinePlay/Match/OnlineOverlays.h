#pragma once

#include "Game/Core/Overlays/ChoiceWindow.h"
#include "Game/Core/Overlays/VictoryScreen.h"
#include "Game/UI/Menu/Prompts.h"

namespace zorvanek {

/// The overlay behind an online match's X button.
class OnlineQuitScreen : public ChoiceWindow {
public:
    /// `surrender` runs once the player has confirmed it; without one, that choice is dimmed.
    OnlineQuitScreen(Action surrender, Action backToGamesList);

private:
    void addSurrenderScreen();

    Action _surrender;
};

class OtherPlayerSurrendered : public Prompt {
public:
    OtherPlayerSurrendered(const std::string& nickname, Action closed);
};

class OnlineVictoryScreen : public VictoryScreen {
public:
    OnlineVictoryScreen(Verdict verdict, Action viewStats);

    /// Shows what a ranked match has done to the player's rating, above "View Stats".
    void setChangeInScoreText(int change);

private:
    TextField& _pointsText;
};

/// The loser is shown the winner's emblem.
class OnlineDefeatScreen : public ResultScreen {
public:
    OnlineDefeatScreen(Team winner, Action viewStats);
};

}  // namespace zorvanek

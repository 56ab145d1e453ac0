/*
 * Gives each failed or refused request a window class with a fixed text, so that callers pick a
 * class and pass nothing. The shared base adds the OK button and the text style.
 */
#pragma once

#include "Game/UI/Menu/Prompts.h"

namespace zorvanek {

/// Says why the player's request has not been carried out, or not wholly. It removes itself.
class MessageWindow : public Prompt {
protected:
    // The empty last argument means that closing runs no action, so these windows suit only
    // notices that nothing has to follow.
    explicit MessageWindow(std::string message)
        : Prompt(std::move(message), questrial(36).with(Overflow::Shrink), {})
    {
        addOkButton();
    }
};

class OnlineMaxSlotWindow : public MessageWindow {
public:
    // The 3 is part of the text and does not follow any constant.
    OnlineMaxSlotWindow() : MessageWindow("Only 3 online games may \n be active at one time") {}
};

class InviteNotAcceptedWindow : public MessageWindow {
public:
    InviteNotAcceptedWindow() : MessageWindow("The invitation could not be accepted \n please try again") {}
};

class GameNotRemovedWindow : public MessageWindow {
public:
    GameNotRemovedWindow() : MessageWindow("The game could not be removed \n please try again") {}
};

class GameNotListedWindow : public MessageWindow {
public:
    GameNotListedWindow() : MessageWindow("The game could not be added \n to your game list") {}
};

class YouMustJoinLeagueWindow : public MessageWindow {
public:
    YouMustJoinLeagueWindow() : MessageWindow("You must join a league \n before you can view the ladder") {}
};

}  // namespace zorvanek

#pragma once

#include "Game/UI/Menu/Prompts.h"

namespace zorvanek {

/// Says why a card cannot do what it offers. It removes itself.
class MessageWindow : public Prompt {
protected:
    explicit MessageWindow(std::string message)
        : Prompt(std::move(message), questrial(36).with(Overflow::Shrink), {})
    {
        addOkButton();
    }
};

class OnlineMaxSlotWindow : public MessageWindow {
public:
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

class YouMustJoinLeagueWindow : public MessageWindow {
public:
    YouMustJoinLeagueWindow() : MessageWindow("You must join a league \n before you can view the ladder") {}
};

}  // namespace zorvanek

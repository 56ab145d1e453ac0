#pragma once

#include "Game/Utils/KX_Window.h"

namespace zorvanek {

/// A small window with one sentence above its buttons. These take a tap at once, even while fading in.
class Prompt : public KX_Window {
protected:
    /// `closed` runs once the window has faded out and removed itself.
    Prompt(std::string message, const TextStyle& style, Action closed);

    void addOkButton();

private:
    void death() override;

    Action _closed;
};

/// Says why the online hub cannot be opened.
class OnlineUnavailable : public Prompt {
public:
    explicit OnlineUnavailable(bool internet);
};

/// Says that the game of an accepted invitation is gone.
class InviteNoLongerExists : public Prompt {
public:
    explicit InviteNoLongerExists(Action closed);
};

/// Asked before the store's rating dialog, so that only players who say yes are sent there.
class EnjoyTheGame : public Prompt {
public:
    explicit EnjoyTheGame(std::function<void(bool yes)> answered);

private:
    void addAnswer(const char* caption, double side, bool answer);

    bool _answer = true;
};

}  // namespace zorvanek

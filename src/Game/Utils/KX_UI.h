#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

/// The base of every screen and overlay. It fades in when made and out when asked, and then runs death(),
/// where it has its owner remove it. Phones skip both fades.
class KX_UI : public Widget {
public:
    explicit KX_UI(bool phonesSkipFadeIn = true, double fadeSpeed = FADE_SPEED);

    /// Closes the screen, once however often it is called. On a phone death() has run when it returns.
    void startFadeOut();

    /// Fully shown and not closing: when most screens take input.
    bool alive() const { return _state == State::ALIVE; }
    bool closing() const { return _state == State::FADE_OUT; }
    bool fading() const override { return !alive(); }

protected:
    virtual void death() {}

    /// A tap that counts only while the screen is alive.
    Handle onLiveTap(Node& target, Action action);

private:
    enum class State { FADE_IN, ALIVE, FADE_OUT };

    void fadeIn();
    void fadeOut();

    State _state = State::ALIVE;
    double _fadeSpeed;
    Handle _fade;
};

}  // namespace zorvanek

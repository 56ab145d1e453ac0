/*
 * Runs a screen's life as a small state machine: per-frame fades move the alpha, and the end of a
 * fade either opens the screen to taps or calls death().
 */
#include "Game/Utils/KX_UI.h"

namespace zorvanek {

KX_UI::KX_UI(bool phonesSkipFadeIn, double fadeSpeed) : _fadeSpeed(fadeSpeed)
{
    if (isPhone() && phonesSkipFadeIn)
        return;
    _state = State::FADE_IN;
    setAlpha(0);
    _fade = onFrame([this] { fadeIn(); });
}

void KX_UI::startFadeOut()
{
    if (closing() || disposed())
        return;
    _state = State::FADE_OUT;
    // A fade-in may still be running; left alone, it would set the state back to ALIVE.
    _fade.cancel();
    if (isPhone())
        death();
    else
        _fade = onFrame([this] { fadeOut(); });
}

Handle KX_UI::onLiveTap(Node& target, Action action)
{
    return onTap(target, [this, action = std::move(action)] {
        if (alive())
            action();
    });
}

void KX_UI::fadeIn()
{
    setAlpha(alpha() + _fadeSpeed);
    // An exact test needs setAlpha to stop at 1, as steps of 0.06 go from 0.96 to 1.02.
    if (alpha() == 1) {
        _fade.cancel();
        _state = State::ALIVE;
    }
}

void KX_UI::fadeOut()
{
    setAlpha(alpha() - _fadeSpeed);
    if (alpha() == 0) {
        _fade.cancel();
        death();
    }
}

}  // namespace zorvanek

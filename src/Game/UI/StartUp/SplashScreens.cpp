/*
 * Plays two logos through a chain of delayed calls, where the end of one logo's fade out starts
 * the next step. With these times that is 1 + 4 + 4 + 0.5 = 9.5 seconds from creation to `done`.
 */
#include "Game/UI/StartUp/SplashScreens.h"

namespace zorvanek {
namespace {

constexpr Seconds PAUSE_BEFORE = 1s;
constexpr Seconds FADE = 1s;
constexpr Seconds HOLD = 2s;
constexpr Seconds PAUSE_AFTER = 0.5s;

}  // namespace

SplashScreens::SplashScreens(Action done) : _done(std::move(done))
{
    setTouchable(false);
    const auto showPublisher = [this] { show("Splash_Tavimor", [this] { finish(); }); };
    after(PAUSE_BEFORE, [this, showPublisher] { show("Splash_KXG", showPublisher); });
}

void SplashScreens::show(std::string_view logo, Action next)
{
    disposeChildren();
    Image& image = addImage(stageCenter, logo);
    image.setAlpha(0);
    image.tween(FADE, {.alpha = 1});
    // Counted from the start of the fade in, so full brightness lasts for HOLD.
    after(FADE + HOLD, [&image, next = std::move(next)] { image.tween(FADE, {.alpha = 0}, next); });
}

void SplashScreens::finish()
{
    after(PAUSE_AFTER, [this] {
        dispose();
        _done();
    });
}

}  // namespace zorvanek

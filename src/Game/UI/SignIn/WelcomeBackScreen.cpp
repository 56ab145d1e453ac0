/*
 * Shows the nickname on one line of a small window that closes by itself.
 */
#include "Game/UI/SignIn/WelcomeBackScreen.h"

namespace zorvanek {

WelcomeBackScreen::WelcomeBackScreen(const std::string& nickname, Action closed) : _closed(std::move(closed))
{
    createbackground(4.5, 3);
    createHeader("Welcome Back");

    const Point center = tenths(5, 5.5);
    const Point box = tenths(3.3, isPhone() ? 0.95 : 0.8);
    place<Quad>(center - box / 2, box, 0x000000, 0.5);
    addText(center, tenths(3, 1), nickname, dekar(38).with(Overflow::OneLine));

    // Testing for equality starts the fade once, even if frames are still counted during it.
    everyFrame([this] {
        if (++_framesShown == FADE_COUNT)
            startFadeOut();
    });
}

}  // namespace zorvanek

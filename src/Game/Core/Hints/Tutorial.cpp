/*
 * Shows hint pages one at a time on a strip that a tap only hides, so the page reached is kept and
 * the banner can be shown again.
 */
#include "Game/Core/Hints/Tutorial.h"

#include <cmath>

namespace zorvanek {
namespace {

constexpr double STRIP_ALPHA = 0.75;
/// In tenths of the stage: between the rows that the lessons use and the buttons.
constexpr double STRIP_Y = 7.85;

constexpr int BLINKS = 3;
constexpr Seconds FLASH_TIME = 68 * FRAME_TIME;

}  // namespace

Tutorial::Tutorial(HintKey key) : _pages(hintPages(key))
{
    setPosition(tenths(5, STRIP_Y));
    add<Quad>(tenths(10, 2), BLACK, STRIP_ALPHA).centerAt();
    _tutorialMessage = addText(tenths(0, -0.12), tenths(9.4, 1.55), std::string(_pages.front()),
                               dekar(40).with(Overflow::Shrink));
    addText(tenths(4, 0.73), tenths(2, 0.54), "Tap to remove", dekar(24).with(Overflow::Shrink));
    onTap(*this, [this] { setVisible(false); });
}

void Tutorial::nextPage()
{
    if (!complete())
        _tutorialMessage->setText(std::string(_pages[++_currentPlace]));
}

void Tutorial::flash()
{
    _flash.cancel();
    _flash = animate(FLASH_TIME, [this](double progress) {
        // Alpha runs from 1 to 0 and back in each blink: progress 0.5 is 1.5 blinks, which leaves
        // 0.5 and gives alpha 0. At progress 1 the remainder is 0, so the banner ends at full
        // alpha.
        const double withinBlink = std::fmod(progress * BLINKS, 1);
        setAlpha(std::abs(1 - 2 * withinBlink));
    });
}

}  // namespace zorvanek

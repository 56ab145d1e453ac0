/*
 * Fades a picture in and out through rise() and fall(), which start each other when their tween
 * ends. The picture begins invisible, and is so again when the count runs out.
 */
#include "Game/Utils/KX_Selector.h"

namespace zorvanek {
namespace {

Node& unlit(Node& picture)
{
    picture.centerAt();
    picture.setAlpha(0);
    picture.setTouchable(false);
    return picture;
}

}  // namespace

KX_Selector::KX_Selector(double width, double height, bool outline, const Pulse& pulse)
    : _picture(
          unlit(add<NineSlice>(texture(outline ? "scale9_outline" : "scale9_White"), tenths(width, height)))),
      _pulse(pulse)
{
    startFlash();
}

KX_Selector::KX_Selector(const Texture& image, const Pulse& pulse)
    : _picture(unlit(add<Image>(image))), _pulse(pulse)
{
    startFlash();
}

void KX_Selector::startFlash()
{
    // Otherwise the running fade would go on and start a second chain.
    _selectorFade.cancel();
    _currentCount = 0;
    rise();
}

void KX_Selector::rise()
{
    // With a count of 2, the third call starts nothing and the picture stays dark.
    if (_pulse.count == Pulse::ENDLESS || _currentCount < _pulse.count)
        _selectorFade = _picture.tween(_pulse.fadeTime, {.alpha = _pulse.maxAlpha}, [this] { fall(); });
}

void KX_Selector::fall()
{
    ++_currentCount;
    _selectorFade = _picture.tween(_pulse.fadeTime, {.alpha = 0}, [this] { rise(); });
}

}  // namespace zorvanek

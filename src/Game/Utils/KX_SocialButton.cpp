/*
 * Puts an icon on the left of a panel and a caption beside it; setDown() switches the icon alone.
 */
#include "Game/Utils/KX_SocialButton.h"

namespace zorvanek {

KX_SocialButton::KX_SocialButton(double width, double height, std::string caption, double fontSize,
                                 std::string_view upImage, std::string_view downImage)
    : _upImage(texture(upImage)), _downImage(texture(downImage))
{
    const Rect panel = addPanel({}, tenths(width, height), 1).bounds();
    _icon = addImage({-panel.width / 4, 0}, upImage);

    // Clears half the icon and a tenth more: an icon 60 wide, centred at -50, puts the text at
    // -14.
    const double textLeft = _icon->x() + 0.6 * _upImage.width();
    place<TextField>({textLeft, panel.y}, Point(panel.right() - textLeft, panel.height), std::move(caption),
                     dekar(fontSize).with(HAlign::Left).with(Overflow::Shrink));
}

void KX_SocialButton::setDown(bool down)
{
    _icon->setTexture(down ? _downImage : _upImage);
}

}  // namespace zorvanek

/*
 * Draws a button as a tinted panel with a caption or an icon on it, and changes that look on
 * touch. Touches, setDown() and new icons all end in show(), which applies a look without storing
 * it; `_down` holds the lasting state.
 */
#include "Game/Utils/KX_Button.h"

namespace zorvanek {
namespace {

/// Nominal; keeps a long caption off the rounded ends.
constexpr double CAPTION_MARGIN = 6;

}  // namespace

KX_Button::KX_Button(double width, double height, std::string caption, double fontSize, Color textDown)
    : _panel(addPanel({}, tenths(width, height), width == 0 ? 0 : 1, BACKGROUND_UP)),
      _caption(
          addText({}, {std::max(0.0, width * wTenPercent - 2 * scaled(CAPTION_MARGIN)), height * hTenPercent},
                  std::move(caption), dekar(fontSize).with(Overflow::Shrink))),
      _textDown(textDown)
{
    onTouch(*this, [this](const Touch& touch) { touched(touch); });
}

KX_Button::KX_Button(double width, double height, std::string_view upImage, std::string_view downImage)
    : KX_Button(width, height, "", 0)
{
    addImage(texture(upImage), texture(downImage));
}

void KX_Button::addImage(const Texture& up, const Texture& down)
{
    _upImage = up;
    _downImage = down;
    // Made once; later calls only swap the textures.
    if (!_icon)
        _icon = add<Image>();
    _caption.setVisible(false);
    show(_down);
}

void KX_Button::changeText(std::string caption)
{
    _caption.setText(std::move(caption));
}

void KX_Button::setDown(bool down)
{
    _down = down;
    show(down);
}

void KX_Button::touched(const Touch& touch)
{
    // A toggle changes at the end of a tap. A plain button leaves `_down` alone: it looks pressed
    // from the start of a touch until any phase other than a move.
    if (_toggle && touch.endsTap())
        setDown(!_down);
    else if (!_toggle && touch.phase != TouchPhase::Moved)
        show(touch.phase == TouchPhase::Began);
}

void KX_Button::show(bool down)
{
    _panel.setTint(down ? BACKGROUND_DOWN : BACKGROUND_UP);
    _caption.setTint(down ? _textDown : WHITE);
    if (_icon) {
        _icon->setTexture(down ? _downImage : _upImage);
        // The two textures may differ in size.
        _icon->centerAt();
    }
}

}  // namespace zorvanek

#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

/// The game's one push button: a rounded panel around its origin, with a caption or a pair of icons. It
/// only changes its own look; owners listen to it with onTap.
class KX_Button : public Widget {
public:
    static constexpr Color BACKGROUND_UP = PANEL_COLOR;
    static constexpr Color BACKGROUND_DOWN = 0x00001A;
    static constexpr Color TEXT_DOWN = 0x888888;

    /// Sized in tenths of the stage; with a width of 0 it has no panel. The font size is nominal.
    KX_Button(double width, double height, std::string caption, double fontSize, Color textDown = TEXT_DOWN);
    /// An icon button, from the names of its two textures.
    KX_Button(double width, double height, std::string_view upImage, std::string_view downImage);

    /// Shows these icons in place of the caption.
    void addImage(const Texture& up, const Texture& down);
    void changeText(std::string caption);

    /// A toggle shows no pressed look: it flips between up and down on each release.
    void setToggle(bool toggle) { _toggle = toggle; }
    void toggleUp() { setDown(false); }
    void toggleDown() { setDown(true); }
    void setDown(bool down);

private:
    void touched(const Touch& touch);
    void show(bool down);

    NineSlice& _panel;
    TextField& _caption;
    Color _textDown;
    Ref<Image> _icon;
    Texture _upImage;
    Texture _downImage;
    bool _toggle = false;
    bool _down = false;
};

}  // namespace zorvanek

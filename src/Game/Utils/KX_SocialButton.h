#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

/// A toggle with an icon beside its caption, such as the phones' "Zoom". Its owner shows which state it is
/// in, since a release need not change that state.
class KX_SocialButton : public Widget {
public:
    /// Sized in tenths of the stage, with a nominal font size and the names of the two textures.
    KX_SocialButton(double width, double height, std::string caption, double fontSize,
                    std::string_view upImage, std::string_view downImage);

    void setDown(bool down);

private:
    Texture _upImage;
    Texture _downImage;
    Ref<Image> _icon;
};

}  // namespace zorvanek

#pragma once

#include "Game/Utils/KX_UI.h"

namespace zorvanek {

/// A spinner around its origin with a caption below. It removes itself once it has faded out.
class Loader : public KX_UI {
public:
    Loader(std::string caption, double fontSize, bool animated = true);

    void updateText(std::string caption) { _loadingText->setText(std::move(caption)); }
    /// Darkens the stage behind it, for a loader that stands over a screen rather than over the background.
    void darkenBehind();

private:
    void death() override { dispose(); }

    Ref<TextField> _loadingText;
};

}  // namespace zorvanek

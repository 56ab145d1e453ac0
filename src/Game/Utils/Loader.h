#pragma once

#include "Game/Utils/KX_UI.h"

namespace zorvanek {

/// A spinner around its origin with a caption below. It removes itself once it has faded out.
class Loader : public KX_UI {
public:
    Loader(std::string caption, double fontSize, bool animated = true);

    void updateText(std::string caption) { _loadingText->setText(std::move(caption)); }

private:
    void death() override { dispose(); }

    Ref<TextField> _loadingText;
};

}  // namespace zorvanek

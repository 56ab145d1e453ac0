#pragma once

#include "Game/Utils/Wanderer.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

/// The logo: a bubble that drifts about its home, on which the letters appear in random order.
class Title : public Widget {
public:
    explicit Title(Point home);

private:
    void addLetters();
    void revealLetter();

    Wanderer _drift;
    std::vector<Ref<Image>> _hiddenLetters;
    Ref<Image> _symbol;
};

}  // namespace zorvanek

#pragma once

#include "Game/Utils/Widget.h"

#include <array>

namespace zorvanek {

/// The band along the bottom of the stage with Back, three tabs and a marker over the current one.
class TabBar : public Widget {
public:
    using Names = std::array<const char*, 3>;

    TabBar(const Names& names, double fontSize, Action back, const std::function<void(int tab)>& open);

    void mark(int tab);

private:
    Ref<Node> _marker;
};

}  // namespace zorvanek

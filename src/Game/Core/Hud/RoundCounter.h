#pragma once

#include "Game/Utils/Widget.h"

namespace zorvanek {

class TextField;

/// A number followed by "Rounds". Its origin is the middle of its left edge.
class RoundCounter : public Widget {
public:
    RoundCounter();

    /// Shows nothing for no number.
    void show(std::optional<int> rounds);

private:
    Node& _texts;
    TextField& _number;
};

}  // namespace zorvanek

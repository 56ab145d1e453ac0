/*
 * Keeps the number and its label under one inner node, so that `show` can hide or show both
 * together and leave the visibility of the counter itself to its owner.
 */
#include "Game/Core/Hud/RoundCounter.h"

#include "Engine/Text/TextField.h"

namespace zorvanek {

RoundCounter::RoundCounter()
    : _texts(add()), _number(_texts.add<TextField>(tenths(0.35, 0.5), "", dekar(24).with(Overflow::Shrink)))
{
    setTouchable(false);
    _number.setPosition(tenths(0, -0.25));
    _texts.add<TextField>(tenths(1.2, 1), "Rounds", dekar(24).with(HAlign::Left))
        .setPosition(tenths(0.35, -0.5));
}

void RoundCounter::show(std::optional<int> rounds)
{
    _texts.setVisible(rounds.has_value());
    if (rounds)
        _number.setText(std::to_string(*rounds));
}

}  // namespace zorvanek

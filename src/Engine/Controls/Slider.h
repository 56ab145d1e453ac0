#pragma once

#include "Engine/Display/Box.h"
#include "Engine/Graphics/Texture.h"

namespace zorvanek {

/// The values that a slider can take: the minimum plus whole steps, and the maximum.
struct SliderRange {
    int minimum = 0;
    int maximum = 100;
    int step = 1;

    int nearest(double value) const;
};

struct SliderLook {
    Point trackSize;
    Color trackColor = BLACK;
    Color fillColor = WHITE;  ///< of the track to the left of the knob
    Texture knob;
    double knobWidth = 0;
};

/// A horizontal slider, as wide as its track and as high as the higher of track and knob.
class Slider : public Box {
public:
    Slider(const SliderRange& range, int value, const SliderLook& look);

    int value() const { return _value; }
    /// Moves to the nearest value of the range without reporting it.
    void setValue(int value);

    /// Every new value that the player picks, also in mid-drag.
    Signal<int> changed;

private:
    void follow(const Touch& touch);
    /// The knob's centre stays half a knob inside each end of the track.
    double travel() const { return boxSize().x - _knob.width(); }

    SliderRange _range;
    int _value = 0;
    Node& _track;
    Node& _fill;
    Node& _knob;
    double _grip = 0;  ///< from the knob's centre to the finger that holds it
};

}  // namespace zorvanek

#pragma once

#include "Game/PieChart/DrawingShape.h"

namespace zorvanek {

/// A wedge with its tip at the origin. Angles are degrees, anticlockwise from three o'clock.
class CakeSlice : public DrawingShape {
public:
    double startAngle() const { return _startAngle; }
    double arc() const { return _arc; }
    /// These two drop the sign, and throw std::invalid_argument for what is above 360 or not a number.
    void setStartAngle(double degrees);
    void setArc(double degrees);

    /// Empty for an arc of 0.
    Path outline() const override;

    double radius = 50;

private:
    double _startAngle = 0;
    double _arc = 45;
};

}  // namespace zorvanek

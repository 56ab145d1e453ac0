#pragma once

#include "Engine/Vector/Shape.h"
#include "Game/PieChart/PieChartInfo.h"

namespace zorvanek {

/// A pie around its origin, whose wedges follow one another anticlockwise from three o'clock. A chart is
/// made for one picture: filled, drawn once, and replaced.
class PieChart : public Shape {
public:
    void setOuterBorder(const LineStyle& line) { _outerBorder = line; }
    void setSliceBorder(const LineStyle& line) { _sliceBorder = line; }

    void addSlice(std::string label, double percentage, const FillStyle& fill = {});
    const std::vector<PieChartSliceInfo>& slices() const { return info.slices(); }

    /// Makes the slices whole, by balancing them or by appending a top-off slice, and shows them. Throws
    /// std::logic_error where they cannot be made whole or one has no percentage.
    void draw();
    /// Clears the picture; the slices stay.
    void destroy() { setDrawing({}); }
    /// Moves the chart so that its top left corner is at its parent's origin.
    void moveChart() { setPosition(size() / 2); }

    double radius = 100;
    bool autoBalance = false;
    PieChartInfo info;
    std::string topOffSliceLabel = "Remaining";
    FillStyle topOffFill{0x000033};

private:
    LineStyle _sliceBorder{0, BLACK, 0};
    LineStyle _outerBorder{3, 0x000001};
};

}  // namespace zorvanek

/*
 * Collects slices in info and turns them into one drawing, each wedge starting where the last one
 * ended. Slices of 25 and 50 get a top-off of 25, so the arcs are 90, 180 and 90 degrees.
 */
#include "Game/PieChart/PieChart.h"

#include "Game/PieChart/CakeSlice.h"

#include <algorithm>

namespace zorvanek {

void PieChart::addSlice(std::string label, double percentage, const FillStyle& fill)
{
    PieChartSliceInfo slice(std::move(label), percentage);
    slice.fill = fill;
    slice.line = _sliceBorder;
    info.addSlice(std::move(slice));
}

void PieChart::draw()
{
    destroy();
    if (autoBalance)
        info.validateSlicesSum();
    else
        addSlice(topOffSliceLabel, info.remainingPercentage(), topOffFill);

    Drawing drawing;
    CakeSlice wedge;
    wedge.radius = radius;
    wedge.line = _sliceBorder;
    double angle = 0;
    for (const PieChartSliceInfo& slice : slices()) {
        wedge.fill = slice.fill;
        // Rounding alone may carry the sum past a full turn.
        wedge.setStartAngle(std::min(angle, PieChartInfo::MAX_ANGLE));
        // A slice without a percentage carries NaN to setArc, which throws before setDrawing, so
        // the chart stays cleared.
        wedge.setArc(slice.percentage() * PieChartInfo::MAX_ANGLE / PieChartInfo::MAX_PERCENTAGE);
        wedge.draw(drawing);
        angle += wedge.arc();
    }
    // Stroked last, so that the rim covers the wedges' outer edges.
    drawing.stroke(Path::circle({}, radius), _outerBorder.width, _outerBorder.color, _outerBorder.alpha);
    setDrawing(std::move(drawing));
}

}  // namespace zorvanek

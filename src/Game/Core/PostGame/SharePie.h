#pragma once

#include "Game/Utils/Widget.h"
#include "Rules/Seat.h"

namespace zorvanek {

class PieChart;

/// The seats' shares as a pie above their percentages, at the left of the stage. Except on phones, every
/// wedge grows by a point a frame.
class SharePie : public Widget {
public:
    /// `shares` are percentages, by seat.
    SharePie(const std::vector<Seat>& seats, const std::vector<double>& shares);

    /// The shares as whole numbers, the later ones cut where rounding would overfill the pie.
    static std::vector<int> wedgesOf(const std::vector<double>& shares);

private:
    struct Wedge {
        Color color;
        int target;
        TextField* label;
    };

    void updatePieChartSlices();
    void drawChart();

    std::vector<Wedge> _wedges;
    /// No wedge is larger than this yet.
    int _reach = 0;
    Ref<PieChart> _chart;
    Handle _growth;
};

}  // namespace zorvanek

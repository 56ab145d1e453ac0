#pragma once

#include "Engine/Graphics/Color.h"

#include <limits>
#include <string>

namespace zorvanek {

struct FillStyle {
    Color color = BLACK;
    double alpha = 1;
};

struct LineStyle {
    double width = 1;
    Color color = BLACK;
    double alpha = 1;
};

/// One slice of a pie chart.
class PieChartSliceInfo {
public:
    static constexpr double MAX_PERCENTAGE = 100;

    /// A percentage that is out of range leaves the slice with none, which is not a number.
    explicit PieChartSliceInfo(std::string name = "Unamed Slice", double percentage = MAX_PERCENTAGE,
                               bool locked = false)
        : label(std::move(name))
    {
        setPercentage(percentage);
        _locked = locked;
    }

    double percentage() const { return _percentage; }
    /// Ignored while the slice is locked, and for anything outside 0 to 100.
    void setPercentage(double percentage)
    {
        if (!_locked && percentage >= 0 && percentage <= MAX_PERCENTAGE)
            _percentage = percentage;
    }

    bool locked() const { return _locked; }
    void lock() { _locked = true; }
    void unLock() { _locked = false; }

    std::string label;
    FillStyle fill{0x000033};
    LineStyle line{1, 0x000001};
    /// Given when the slice joins a list.
    unsigned id = 0;

private:
    double _percentage = std::numeric_limits<double>::quiet_NaN();
    bool _locked = false;
};

}  // namespace zorvanek

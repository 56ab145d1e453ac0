#pragma once

#include "Game/PieChart/PieChartSliceInfo.h"

#include <string_view>
#include <vector>

namespace zorvanek {

/// The slices of a pie chart in order, each with a label and an id of its own.
class PieChartInfo {
public:
    static constexpr double MAX_PERCENTAGE = PieChartSliceInfo::MAX_PERCENTAGE;
    static constexpr double MAX_ANGLE = 360;

    /// Appends "+" to the label until it is unique. Returns the slice's id: they count from 1, and none is
    /// used twice.
    unsigned addSlice(PieChartSliceInfo slice);
    const std::vector<PieChartSliceInfo>& slices() const { return _slices; }

    /// These two throw std::out_of_range where there is no such slice.
    PieChartSliceInfo& getSliceById(unsigned id);
    PieChartSliceInfo& getSliceByLabel(std::string_view label);

    /// These four do nothing where there is no such slice.
    void removeSliceById(unsigned id) { remove(find(id)); }
    void removeSliceByLabel(std::string_view label) { remove(find(label)); }
    void setSlicePercentageById(unsigned id, double percentage) { setPercentage(find(id), percentage); }
    void setSlicePercentageByLabel(std::string_view label, double percentage)
    {
        setPercentage(find(label), percentage);
    }

    /// Negative when the slices add up to more than the whole.
    double remainingPercentage() const;
    /// Shares what is missing or too much evenly among the unlocked slices; one that would leave its range
    /// stays as it is. Throws std::logic_error where there is something to share and no slice to take it.
    void validateSlicesSum();

private:
    using Place = std::vector<PieChartSliceInfo>::iterator;

    Place find(unsigned id);
    Place find(std::string_view label);
    void remove(Place place);
    void setPercentage(Place place, double percentage);

    std::vector<PieChartSliceInfo> _slices;
    unsigned _lastId = 0;
};

}  // namespace zorvanek

/*
 * Keeps the slices in a vector and looks them up by linear search. The find overloads return end()
 * for a miss, which the getters turn into an exception and the other operations ignore.
 */
#include "Game/PieChart/PieChartInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace zorvanek {

unsigned PieChartInfo::addSlice(PieChartSliceInfo slice)
{
    // Adding "A" three times gives "A", "A+" and "A++".
    while (find(slice.label) != _slices.end())
        slice.label += '+';
    slice.id = ++_lastId;
    _slices.push_back(std::move(slice));
    return _lastId;
}

// The reference points into the vector, so adding or removing slices can invalidate it.
PieChartSliceInfo& PieChartInfo::getSliceById(unsigned id)
{
    const auto place = find(id);
    if (place == _slices.end())
        throw std::out_of_range(fmt::format("Slice id {} not found", id));
    return *place;
}

PieChartSliceInfo& PieChartInfo::getSliceByLabel(std::string_view label)
{
    const auto place = find(label);
    if (place == _slices.end())
        throw std::out_of_range(fmt::format("Slice label {} not found", label));
    return *place;
}

double PieChartInfo::remainingPercentage() const
{
    // One slice without a percentage makes the whole result NaN.
    double sum = 0;
    for (const PieChartSliceInfo& slice : _slices)
        sum += slice.percentage();
    return MAX_PERCENTAGE - sum;
}

void PieChartInfo::validateSlicesSum()
{
    const double gap = remainingPercentage();
    if (gap == 0)
        return;
    const auto unlocked = std::ranges::count(_slices, false, &PieChartSliceInfo::locked);
    if (unlocked == 0)
        throw std::logic_error(fmt::format(
            "The sum of the slices is not {} and all Pie Chart slices are locked.", MAX_PERCENTAGE));
    // The gap is measured once, so the shares are equal: 20 and 30 beside a locked 20 leave 30,
    // and become 35 and 45. Locked slices are visited too, but setPercentage ignores them.
    for (PieChartSliceInfo& slice : _slices)
        slice.setPercentage(slice.percentage() + gap / static_cast<double>(unlocked));
}

PieChartInfo::Place PieChartInfo::find(unsigned id)
{
    return std::ranges::find(_slices, id, &PieChartSliceInfo::id);
}

PieChartInfo::Place PieChartInfo::find(std::string_view label)
{
    return std::ranges::find(_slices, label, &PieChartSliceInfo::label);
}

void PieChartInfo::remove(Place place)
{
    if (place != _slices.end())
        _slices.erase(place);
}

void PieChartInfo::setPercentage(Place place, double percentage)
{
    if (place != _slices.end())
        place->setPercentage(percentage);
}

}  // namespace zorvanek

/*
 * Shows each seat's share as a wedge and as a percentage below the pie. The constructor fixes
 * whole-number targets, and `_reach` is a common ceiling on what is drawn of them. The frame
 * callback raises that ceiling, rewrites the labels and redraws the chart until the largest target
 * is reached.
 */
#include "Game/Core/PostGame/SharePie.h"

#include "Game/PieChart/PieChart.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvanek {
namespace {

constexpr int WHOLE = 100;

int rounded(double share)
{
    return static_cast<int>(std::lround(share));
}

std::string percentText(int value)
{
    return fmt::format("{}%", value);
}

/// On whole pixels, so that the picture stays sharp.
Point pieCenter()
{
    const Point center = StageMetrics::tenths(1.5, 4.65);
    return {std::round(center.x), std::round(center.y)};
}

double pieRadius()
{
    return std::min(StageMetrics::scaled(100), 1.55 * StageMetrics::hTenPercent);
}

}  // namespace

SharePie::SharePie(const std::vector<Seat>& seats, const std::vector<double>& shares)
{
    Image& halo = addImage(pieCenter(), "Halo");
    halo.setScale(3.4 * pieRadius() / halo.width());
    halo.setTint(0x4A55B0);

    const std::vector<int> targets = wedgesOf(shares);
    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        const Color color = teamColor(seats[seat].team);
        const int row = seat / 2;
        // A single label stands right below the pie's centre. Otherwise seats fill two columns, so
        // the third seat, with index 2, opens the second row at x = 1.
        const double x = seats.size() == 1 ? 1.5 : 1 + seat % 2;
        TextField& label =
            addText(tenths(x, 6.8 + 0.8 * row), tenths(1, 0.8), percentText(rounded(shares[seat])),
                    questrial(40).colored(color).with(Overflow::Shrink));
        _wedges.push_back({color, targets[seat], &label});
    }
    // With the ceiling at 100 from the start, the one drawing below already shows full wedges and
    // no callback is needed.
    if (isPhone())
        _reach = WHOLE;
    else
        _growth = onFrame([this] { updatePieChartSlices(); });
    drawChart();
}

std::vector<int> SharePie::wedgesOf(const std::vector<double>& shares)
{
    std::vector<int> wedges;
    int left = WHOLE;
    for (const double share : shares) {
        // Shares of 33.5, 33.5 and 33 round to 34, 34 and 33; only 32 is left for the last, so the
        // sum stays at 100. `left` cannot fall below 0, which keeps the clamp's bounds in order.
        wedges.push_back(std::clamp(rounded(share), 0, left));
        left -= wedges.back();
    }
    return wedges;
}

void SharePie::updatePieChartSlices()
{
    ++_reach;
    for (const Wedge& wedge : _wedges)
        wedge.label->setText(percentText(std::min(wedge.target, _reach)));
    drawChart();
    // Targets of 60 and 40 take 60 frames; the smaller wedge stands still after 40.
    if (std::ranges::all_of(_wedges, [this](const Wedge& wedge) { return wedge.target <= _reach; }))
        _growth.cancel();
}

void SharePie::drawChart()
{
    _chart.dispose();
    _chart = place<PieChart>(pieCenter());
    _chart->setRotation(-std::numbers::pi / 2);
    _chart->radius = pieRadius();
    _chart->setOuterBorder({scaled(2), PANEL_COLOR});
    // A single wedge has no neighbour to be parted from.
    if (_wedges.size() > 1)
        _chart->setSliceBorder({scaled(2), _chart->topOffFill.color});
    for (const Wedge& wedge : _wedges)
        _chart->addSlice("", std::min(wedge.target, _reach), {wedge.color});
    _chart->draw();
}

}  // namespace zorvanek

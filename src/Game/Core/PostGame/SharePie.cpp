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

}  // namespace

SharePie::SharePie(const std::vector<Seat>& seats, const std::vector<double>& shares)
{
    const std::vector<int> targets = wedgesOf(shares);
    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        const Color color = teamColor(seats[seat].team);
        const int row = seat / 2;
        const double x = seats.size() == 1 ? 1.5 : 1 + seat % 2;
        TextField& label =
            addText(tenths(x, 6.8 + 0.8 * row), tenths(1, 0.8), percentText(rounded(shares[seat])),
                    questrial(40).colored(color).with(Overflow::Shrink));
        _wedges.push_back({color, targets[seat], &label});
    }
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
    if (std::ranges::all_of(_wedges, [this](const Wedge& wedge) { return wedge.target <= _reach; }))
        _growth.cancel();
}

void SharePie::drawChart()
{
    _chart.dispose();
    // On whole pixels and turned by a right angle, the picture stays sharp.
    _chart = place<PieChart>({std::round(1.5 * wTenPercent), std::round(4.65 * hTenPercent)});
    _chart->setRotation(-std::numbers::pi / 2);
    _chart->radius = std::min(scaled(100), 1.55 * hTenPercent);
    _chart->setOuterBorder({scaled(1), PANEL_COLOR});
    for (const Wedge& wedge : _wedges)
        _chart->addSlice("", std::min(wedge.target, _reach), {wedge.color});
    _chart->draw();
}

}  // namespace zorvanek

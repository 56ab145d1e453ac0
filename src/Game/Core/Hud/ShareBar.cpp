/*
 * Keeps a target for each seat's bars and moves the drawn bars towards it a little each frame.
 * `modifyPercentBar` only stores targets, so new scores may come while the bars still move;
 * `updatePercentBar` does the moving and lays the seats end to end.
 */
#include "Game/Core/Hud/ShareBar.h"

#include "Engine/Display/Quad.h"

#include <algorithm>
#include <cmath>

namespace zorvanek {
namespace {

/// Nominal pixels a frame.
constexpr double UPDATE_BAR_SPEED = 2.5;
constexpr double FRAME_ALPHA = 0.7;
constexpr int TICK_INTERVALS = 10;
constexpr double TICK_WIDTH = 2;
constexpr Color TICK_COLOR = 0x808080;

void easeWidth(Quad& bar, double target)
{
    const double width = bar.boxSize().x;
    const double rate = StageMetrics::scaled(UPDATE_BAR_SPEED);
    // At most one step a frame: with a rate of 2.5, a bar 10 wide and bound for 30.4 goes to 12.5,
    // and in the end rests at exactly 30.
    bar.setWidth(std::clamp(std::round(target), width - rate, width + rate));
}

}  // namespace

ShareBar::ShareBar(const std::vector<Seat>& seats, const Style& style)
    : _frame(Rect::centeredOn({}, tenths(7, 0.2)))
{
    setTouchable(false);
    const auto addBar = [this](double x, double width, Color color, double alpha) {
        Quad& bar = add<Quad>(Point(width, _frame.height), color, alpha);
        bar.setPosition({x, _frame.y});
        return &bar;
    };
    addBar(_frame.x, _frame.width, BLACK, FRAME_ALPHA);
    for (const Seat& seat : seats) {
        _segments.push_back({addBar(_frame.x, 0, teamColor(seat.team), style.shareAlpha),
                             addBar(_frame.x, 0, teamColor(seat.team), style.wallAlpha)});
    }
    for (int tick = 0; tick <= TICK_INTERVALS; ++tick)
        addBar(_frame.x + _frame.width * tick / TICK_INTERVALS, TICK_WIDTH, TICK_COLOR, 1);
    onFrame([this] { updatePercentBar(); });
}

void ShareBar::modifyPercentBar(const std::vector<Score>& scores)
{
    for (std::size_t seat = 0; seat < _segments.size(); ++seat) {
        const TileCounts& owned = scores.at(seat).owned;
        _segments[seat].targetWidth = scores[seat].playerPercent * _frame.width / 100;
        // The divisor is at least 1, so a seat without cells gets 0 instead of 0 / 0; 3 Walls
        // among 12 cells give 0.25.
        _segments[seat].wallFraction = owned.walls() / std::max(1.0, static_cast<double>(owned.total()));
    }
}

void ShareBar::updatePercentBar()
{
    double x = _frame.x;
    for (const Segment& segment : _segments) {
        easeWidth(*segment.share, segment.targetWidth);
        const double width = segment.share->boxSize().x;
        // Measured on the share as now drawn, not on its target, so that the Walls' part follows a
        // share that is still moving.
        easeWidth(*segment.walls, segment.wallFraction * width);
        segment.share->setX(x);
        segment.walls->setX(x);
        x += width;
    }
}

}  // namespace zorvanek

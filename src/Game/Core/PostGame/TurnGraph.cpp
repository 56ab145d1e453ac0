#include "Game/Core/PostGame/TurnGraph.h"

#include "Engine/Vector/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvanek {
namespace {

constexpr double WIDEST_FRAME = 1986;
/// In pixels, whatever the screen.
constexpr double SMALLEST_LABEL = 11;
/// Nominal.
constexpr double LINE_WIDTH = 2.5;
constexpr double TICK_LENGTH = 6;
/// Of the areas under the lines, all together: any more, and their colours mix to a grey.
constexpr double AREAS_ALPHA = 0.12;
/// An axis with more marks than this has its labels five times as far apart.
constexpr int MANY_MARKS = 50;
/// In ems: the width of a digit, and the least room around a label.
constexpr double DIGIT_WIDTH = 0.6;
constexpr double LABEL_GAP = 0.3;

/// The first round interval, from `least` on, at which labels that need `room` do not touch.
int labelInterval(int least, double pixelsPerUnit, double room)
{
    int interval = least;
    while (interval * pixelsPerUnit < room)
        interval *= interval == 1 ? 5 : 2;
    return interval;
}

Path segment(Point from, Point to)
{
    return Path().moveTo(from).lineTo(to);
}

}  // namespace

TurnGraph::TurnGraph(const MatchSummary& summary)
    : _frame(Rect::centeredOn(tenths(5.15, 5.25),
                              {std::min(8.5 * wTenPercent, WIDEST_FRAME), 4.3 * hTenPercent})),
      _labelStyle{HEADING_FONT, std::max(SMALLEST_LABEL, scaled(14))},
      _areaAlpha(AREAS_ALPHA / static_cast<double>(summary.seats.size()))
{
    for (const Score& score : summary.scores) {
        _turns = std::max(_turns, static_cast<int>(score.historyArrayOfTiles.size()) - 1);
        _topCount = std::max(_topCount, std::ranges::max(score.historyArrayOfTiles));
    }

    place<Quad>(_frame.origin(), _frame.size(), 0x000033, 0.5);
    Drawing drawing;
    addAxes(drawing);
    // Each line lies a pixel above the one before, so that equal ones can be told apart.
    for (int seat = 0; seat < std::ssize(summary.seats); ++seat)
        drawLine(drawing, summary.scores[seat].historyArrayOfTiles, teamColor(summary.seats[seat].team),
                 seat);
    add<Shape>(std::move(drawing));
}

Point TurnGraph::plot(int turn, int cells) const
{
    return {_frame.x + _frame.width * turn / std::max(1, _turns),
            _frame.bottom() - _frame.height * cells / std::max(1, _topCount)};
}

void TurnGraph::addAxes(Drawing& drawing)
{
    labelTurns(drawing);
    if (_turns > 0 && _topCount > 0)
        labelCells(drawing);
    drawing.stroke(segment(_frame.origin(), plot(0, 0)).lineTo({_frame.right(), _frame.bottom()}), scaled(2),
                   WHITE);

    const double em = _labelStyle.size;
    TextStyle titleStyle = _labelStyle;
    titleStyle.size *= 1.2;
    const Point box(6 * em, 1.5 * em);
    addText({_frame.center().x, _frame.bottom() + scaled(TICK_LENGTH) + 2.3 * em}, box, "Turns", titleStyle);
    addText({_frame.x - scaled(TICK_LENGTH) - 3.4 * em, _frame.center().y}, box, "Cells", titleStyle)
        .setRotation(-std::numbers::pi / 2);
}

void TurnGraph::labelTurns(Drawing& drawing)
{
    const double em = _labelStyle.size;
    const double width = (static_cast<double>(std::to_string(_turns).size()) * DIGIT_WIDTH + LABEL_GAP) * em;
    const int interval = labelInterval(_turns >= MANY_MARKS ? 5 : 1, plot(1, 0).x - _frame.x, width);
    for (int turn = 0; turn <= _turns; turn += interval) {
        const Point tickEnd = plot(turn, 0) + Point(0, scaled(TICK_LENGTH));
        drawing.stroke(segment(plot(turn, 0), tickEnd), scaled(1.5), WHITE);
        addText(tickEnd + Point(0, 0.8 * em), {width, em}, std::to_string(turn), _labelStyle);
    }
}

void TurnGraph::labelCells(Drawing& drawing)
{
    const double em = _labelStyle.size;
    const Point box(3 * em, em);
    const int interval = labelInterval(_topCount > MANY_MARKS ? 25 : 5,
                                       _frame.height / std::max(1, _topCount), (1 + LABEL_GAP) * em);
    for (int cells = 0; cells <= _topCount; cells += interval) {
        const Point tickEnd = plot(0, cells) - Point(scaled(TICK_LENGTH), 0);
        drawing.stroke(segment(plot(0, cells), plot(_turns, cells)), scaled(1), WHITE, 0.08);
        drawing.stroke(segment(plot(0, cells), tickEnd), scaled(1.5), WHITE);
        addText(tickEnd - Point(box.x / 2 + LABEL_GAP * em, 0), box, std::to_string(cells),
                _labelStyle.with(HAlign::Right));
    }
}

void TurnGraph::drawLine(Drawing& drawing, const std::vector<int>& history, Color color, double lift) const
{
    // A seat that the end of the match robbed of its last turn stays level, so that all lines end together.
    Path line;
    Point end = plot(0, history.front()) - Point(0, lift);
    line.moveTo(end);
    for (int turn = 1; turn <= _turns; ++turn) {
        end = plot(turn, turn < std::ssize(history) ? history[turn] : history.back()) - Point(0, lift);
        line.lineTo(end);
    }

    drawing.fill(Path(line).lineTo(plot(_turns, 0)).lineTo(plot(0, 0)).close(), color, _areaAlpha);
    drawing.stroke(line, scaled(3.5 * LINE_WIDTH), color, 0.16);
    drawing.stroke(line, scaled(LINE_WIDTH), color);
    drawing.fill(Path::circle(end, scaled(2 * LINE_WIDTH)), color);
}

}  // namespace zorvanek

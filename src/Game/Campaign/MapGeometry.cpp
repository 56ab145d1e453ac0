/*
 * Works out where the level nodes stand and which lines lead into each. Positions come from a
 * table in tenths of the stage. For the lines, connectors() first looks for a fitting that matches
 * the device, and otherwise derives them from the node positions and the nextLevels of the
 * catalogue. Both ways give lines relative to the centre of the level's own node, and lead to the
 * final level through a fork where two branches join.
 */
#include "Game/Campaign/MapGeometry.h"

#include "Game/Campaign/Catalogue.h"
#include "Game/Utils/MainStatics.h"
#include "Game/Utils/StageMetrics.h"

#include <algorithm>
#include <numbers>

namespace zorvanek::campaign_map {
namespace {

/// In tenths of the stage.
constexpr std::array<Point, LEVEL_COUNT> POSITIONS{{{1, 3},
                                                    {1, 6},
                                                    {2.5, 6},
                                                    {2.5, 3},
                                                    {3.5, 4.5},
                                                    {5.2, 2},
                                                    {5.2, 7},
                                                    {7.2, 2},
                                                    {7.2, 7},
                                                    {9.2, 2},
                                                    {9.2, 7},
                                                    {6, 4.5}}};

/// Where the two branches meet on their way to the final level.
constexpr Point FORK{8.1, 4.5};
/// From a cell's centre to where its lines begin, in widths of its picture.
constexpr double RIM = 0.44;

// Gives the diagonals length 1, like the upright directions, so that a measured length means the
// same in each. On the stage y grows downwards, hence the negative y of UP and RISING.
constexpr double DIAGONAL = std::numbers::sqrt2 / 2;
constexpr Point UP{0, -1};
constexpr Point DOWN{0, 1};
constexpr Point LEFT{-1, 0};
constexpr Point RIGHT{1, 0};
constexpr Point RISING{DIAGONAL, -DIAGONAL};
constexpr Point FALLING{DIAGONAL, DIAGONAL};

/// A length in tenths of the stage's height, and two offsets in widths of the cell.
struct Measure {
    // What a and b offset, and with which sign, is decided by the level's case in fittedLines().
    // They stay 0 where that case has its starting point written in.
    double length;
    double a = 0;
    double b = 0;
};

/// Lines fitted by hand to one device, named by the level that they lead to.
struct Fitting {
    std::string_view device;
    int pixelsPerInch;
    Measure upright, two, four, five, six, branch, stem, upperFork, lowerFork;
};

// clang-format off
constexpr std::array FITTINGS{
    Fitting{DeviceNames::GOOGLE_NEXUS_4, 318, {2.25}, {1.57, 1.22}, {1.26, 0.75}, {3.08, 0.93, 0.93},
            {3.35, 0.885, 0.905}, {2.7}, {3.05, 1.95}, {3.5, 2.55, 0.617}, {3.76, 2.6, 0.665}},
    Fitting{DeviceNames::MOTOROLA_MOTO_X, 316, {2.1}, {1.7, 1.22}, {1.26, 0.73}, {3.3, 0.91, 0.91},
            {3.49, 0.88, 0.9}, {2.9}, {3.25, 1.95}, {3.58, 2.53, 0.58}, {3.86, 2.57, 0.636}}};
// clang-format on

double cellWidth()
{
    return MainStatics::texture("Cell_Small").width() * NODE_SCALE;
}

// The start is in cell widths, the length in tenths of the stage's height. With a cell 150 wide
// and a tenth of 72, a start of {0, -0.45} going UP for 2.25 runs from y = -67.5 over 2.25 * 72 *
// 0.75 = 121.5 to y = -189.
Line ray(Point start, Point direction, const Measure& measure)
{
    const Point from = start * cellWidth();
    return {from, from + direction * (measure.length * StageMetrics::hTenPercent * NODE_SCALE)};
}

// Slides a ray back by half its length, so that the given point becomes its middle: from 10 to 30
// becomes 0 to 20, around 10.
Line centred(Point middle, Point direction, const Measure& measure)
{
    const Line line = ray(middle, direction, measure);
    const Point half = (line.to - line.from) / 2;
    return {line.from - half, line.to - half};
}

std::vector<Line> fittedLines(int level, const Fitting& fit)
{
    switch (level) {
    case 0:
        return {};
    case 1:
        return {ray({0, -0.45}, UP, fit.upright)};
    case 2:
        return {ray({-fit.two.a, 0}, RIGHT, fit.two)};
    case 3:
        return {ray({0, 0.43}, DOWN, fit.upright)};
    case 4:
        return {ray({-fit.four.a, -fit.four.a}, FALLING, fit.four)};
    case 5:
        return {centred({-fit.five.a, fit.five.b}, RISING, fit.five)};
    case 6:
        return {centred({-fit.six.a, -fit.six.b}, FALLING, fit.six)};
    case FINAL_LEVEL:
        return {ray({fit.stem.a, 0}, LEFT, fit.stem),
                centred({fit.upperFork.a, -fit.upperFork.b}, RISING, fit.upperFork),
                centred({fit.lowerFork.a, fit.lowerFork.b}, FALLING, fit.lowerFork)};
    // The remaining levels stand two tenths to the right of their predecessor at the same height,
    // so one measure serves them all.
    default:
        return {ray({-0.43, 0}, LEFT, fit.branch)};
    }
}

/// Where a line from the cell at `center` to `other` leaves that cell.
Point rim(Point center, Point other)
{
    // The two points must differ, because the way is divided by its own length. With a cell 150
    // wide the line leaves 0.44 * 150 = 66 from the centre.
    const Point way = other - center;
    return center + way * (RIM * cellWidth() / way.length());
}

std::vector<Line> linesFromNodeToNode(int level)
{
    const Point origin = nodePosition(level);
    const Point fork = StageMetrics::tenths(FORK.x, FORK.y) - origin;
    std::vector<Line> lines;
    for (const LevelInfo& earlier : campaignLevels()) {
        if (std::ranges::count(earlier.nextLevels, level) == 0)
            continue;
        // Subtracting the origin puts this level's own centre at zero, which is what the empty
        // points below stand for.
        const Point start = nodePosition(earlier.levelNumber) - origin;
        lines.push_back(level == FINAL_LEVEL ? Line{rim(start, fork), fork}
                                             : Line{rim(start, {}), rim({}, start)});
    }
    // The stretch from the fork to the cell is shared by the branches, so it is added once, after
    // the loop.
    if (level == FINAL_LEVEL)
        lines.push_back({fork, rim({}, fork)});
    return lines;
}

}  // namespace

Point nodePosition(int level)
{
    return StageMetrics::tenths(POSITIONS.at(level).x, POSITIONS.at(level).y);
}

std::vector<Line> connectors(int level)
{
    // Name and density must both match; the same device at another density gets the derived lines.
    for (const Fitting& fitting : FITTINGS) {
        if (fitting.device == StageMetrics::device && fitting.pixelsPerInch == StageMetrics::sPixelsPerInch)
            return fittedLines(level, fitting);
    }
    return linesFromNodeToNode(level);
}

}  // namespace zorvanek::campaign_map

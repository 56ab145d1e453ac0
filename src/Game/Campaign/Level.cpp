/*
 * Shows one level as a node on the campaign map, with lines along its connectors. The lines are
 * built once; the face with its number, count and marks is thrown away and rebuilt by
 * showProgress, which has to run again for new progress to show. The chosen sub-level decides
 * which match limits go into the save data.
 */
#include "Game/Campaign/Level.h"

#include "Engine/Vector/Shape.h"
#include "Game/Campaign/DifficultyMarks.h"
#include "Game/Campaign/MapGeometry.h"

#include <fmt/core.h>

#include <cmath>

namespace zorvanek {

namespace {

using campaign_map::NODE_SCALE;

/// The lines glow like the cells: in faint layers, so many times as wide as the line.
constexpr std::array GLOW_SPREADS{5.0, 3.5, 2.0};
// Where all three layers overlap they cover 1 - 0.9 * 0.9 * 0.9, about 0.27; the outermost edge
// has just 0.1.
constexpr double GLOW_ALPHA = 0.1;

}  // namespace

// Starts from the sub-level last won but saves no limits; that waits for selectedSubLevel or
// writeMatchLimits.
Level::Level(const LevelInfo& info, const CampaignProgress& progress)
    : _info(info), _progress(progress), _chosenSubLevel(progress.lastSubLevelWon(info.levelNumber))
{
    setPosition(campaign_map::nodePosition(levelNumber()));
    addLine();
    showProgress();
}

void Level::selectedSubLevel(int subLevel)
{
    _chosenSubLevel = subLevel;
    writeMatchLimits();
}

void Level::writeMatchLimits() const
{
    GAME_LENGTH.write(*saveDataObject, chosenMap().gameLength);
    TURN_LENGTH.write(*saveDataObject, chosenMap().turnLength);
}

void Level::showProgress()
{
    setAlpha(_progress.isOpen(levelNumber()) ? 1 : LOCKED_ALPHA);

    _face.dispose();
    _face = add<Widget>();
    Image& cell = _face->addImage({}, "Cell_Small");
    cell.setScale(NODE_SCALE);
    // Levels count from 0 but are shown from 1, so FINAL_LEVEL, 11, reads 12.
    _face->addText({}, cell.size(), std::to_string(levelNumber() + 1), questrial(54 * NODE_SCALE));
    if (_info.numOfSublevels() > 0)
        _face->addText({0, -0.27 * cell.height()}, {cell.width(), cell.height() / 4},
                       fmt::format("{}/{}", _progress.subLevelsWon(levelNumber()), _info.numOfSublevels()),
                       questrial(24 * NODE_SCALE));
    if (_info.showsMarks())
        _face->add<DifficultyMarks>(_progress.marks(levelNumber()), DifficultyMarks::Arrangement::Rim)
            .setScale(NODE_SCALE);
}

void Level::addLine()
{
    const double thickness = 0.03 * wTenPercent * NODE_SCALE;
    Path path;
    for (const auto& [from, to] : campaign_map::connectors(levelNumber())) {
        path.moveTo(from).lineTo(to);
        // A drawing would take touches in the whole box around it, so each line has a narrow box of its own.
        const Point way = to - from;
        Box& reach = add<Box>(Point(way.length(), thickness));
        // The box turns about its centre, so it is centred halfway along first. From (0, 0) to
        // (30, 40) it is 50 long, centred on (15, 20) and turned by about 53 degrees.
        reach.centerAt(from + way / 2);
        reach.setRotation(std::atan2(way.y, way.x));
    }
    if (path.segments().empty())
        return;
    Drawing lines;
    for (const double spread : GLOW_SPREADS)
        lines.stroke(path, spread * thickness, teamColor(Team::Green), GLOW_ALPHA);
    // Drawn last to lie over the glow, and only now may the path be moved from, as each glow layer
    // needed it.
    lines.stroke(std::move(path), thickness, WHITE);
    add<Shape>(std::move(lines)).setTouchable(false);
}

}  // namespace zorvanek

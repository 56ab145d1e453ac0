/*
 * Lays out a cell for each square of the map and turns touches into locations for the canvas,
 * together with the palette's selection. The canvas holds the map; the cells only mirror it and
 * are redrawn from its layout after a touch.
 */
#include "Game/Editor/EditorBoard.h"

#include "Game/Editor/EditorCell.h"
#include "Game/Editor/EditorPalette.h"
#include "Game/Utils/ZoomWindow.h"

namespace zorvanek {
namespace {

constexpr double SMALL_SCALE = 1;
constexpr double MEDIUM_SCALE = 0.8;
constexpr double LARGE_SCALE = 0.675;
constexpr double LARGE_SCALE_IPHONE = 0.65;

double cellScale(MapSize size)
{
    if (size == MapSize::Large)
        return MainStatics::isPhone() ? LARGE_SCALE_IPHONE : LARGE_SCALE;
    return size == MapSize::Medium ? MEDIUM_SCALE : SMALL_SCALE;
}

}  // namespace

EditorBoard::EditorBoard(MapLayout layout, const EditorPalette& palette, const ZoomWindow& zoom)
    : _canvas(std::move(layout)), _palette(palette), _zoom(zoom), _pitch(texture("Grid").width())
{
    const MapLayout& map = _canvas.layout();
    // Fills column by column, so that a cell's index equals its location in the layout; locationAt
    // counts the same way.
    for (int column = 0; column < map.columns(); ++column)
        for (int row = 0; row < map.rows(); ++row)
            _gameBoard.push_back(
                &place<EditorCell>(Point(column, row) * _pitch, map[column * map.rows() + row]));
    setScale(cellScale(map.size()));
    onTouch(*this, [this](const Touch& touch) { touchCell(touch); });
}

void EditorBoard::touchCell(const Touch& touch)
{
    const bool zoomed = _zoom.isZoomed();
    // Unzoomed, a touch paints from its first phase on; zoomed, it waits for the end, because the
    // same finger may be panning.
    const bool acts = zoomed ? touch.phase == TouchPhase::Ended && !_zoom.recentlyPanned()
                             : touch.phase != TouchPhase::Ended;
    if (!acts || touch.interrupted)
        return;
    // A tap changes the cell on which it began, even if that has been panned since.
    const auto location = locationAt(zoomed ? touch.target->stageBounds().center() : touch.position);
    if (!location)
        return;

    if (zoomed)
        _canvas.toggle(*location, _palette.selection());
    else if (touch.phase == TouchPhase::Began)
        _canvas.beginStroke(*location, _palette.selection());
    else
        _canvas.continueStroke(*location, _palette.selection());
    // Reads the code back, since the canvas may have refused the change.
    _gameBoard[*location]->changeColor(layout()[*location]);
}

std::optional<int> EditorBoard::locationAt(Point onStage) const
{
    const Point cell = stageToLocal(onStage) / _pitch;
    // Checked before the cast, which would turn -0.4 into column 0. With 10 rows, (2.5, 1.2) is
    // column 2, row 1, thus location 21.
    if (!Rect(0, 0, layout().columns(), layout().rows()).contains(cell))
        return std::nullopt;
    return static_cast<int>(cell.x) * layout().rows() + static_cast<int>(cell.y);
}

}  // namespace zorvanek

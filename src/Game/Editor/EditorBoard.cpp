#include "Game/Editor/EditorBoard.h"

#include "Game/Editor/EditorCell.h"
#include "Game/Editor/EditorPalette.h"
#include "Game/Utils/ZoomWindow.h"

#include <algorithm>
#include <cmath>

namespace zorvanek {
namespace {

constexpr double SMALL_SCALE = 1;
constexpr double MEDIUM_SCALE = 0.8;
constexpr double LARGE_SCALE = 0.675;
constexpr double LARGE_SCALE_IPHONE = 0.65;

/// In squares; wider than any screen.
constexpr double LONGEST_LEAP = 1000;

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
    for (int column = 0; column < map.columns(); ++column)
        for (int row = 0; row < map.rows(); ++row)
            _gameBoard.push_back(
                &place<EditorCell>(Point(column, row) * _pitch, map[column * map.rows() + row]));
    setScale(cellScale(map.size()));
    onTouch(*this, [this](const Touch& touch) { touchCell(touch); });
}

void EditorBoard::touchCell(const Touch& touch)
{
    if (_zoom.isZoomed()) {
        // A tap changes the cell on which it began, even if that has been panned since.
        if (touch.phase == TouchPhase::Ended && !_zoom.recentlyPanned())
            apply(&MapCanvas::toggle, squareAt(touch.target->stageBounds().center()));
    } else if (touch.phase == TouchPhase::Began) {
        apply(&MapCanvas::beginStroke, squareAt(touch.position));
    } else if (touch.phase == TouchPhase::Moved) {
        touchMoved(squareAt(touch.previous), squareAt(touch.position));
    }
}

// A quick hand crosses several squares between two reports of the pointer.
void EditorBoard::touchMoved(Point from, Point to)
{
    const Point leap = to - from;
    const double distance = std::max(std::abs(leap.x), std::abs(leap.y));
    const int steps = static_cast<int>(std::clamp(distance, 1.0, LONGEST_LEAP));
    for (int step = 1; step <= steps; ++step)
        apply(&MapCanvas::continueStroke, from + leap * step / steps);
}

Point EditorBoard::squareAt(Point onStage) const
{
    const Point cell = stageToLocal(onStage) / _pitch;
    return {std::floor(cell.x) + 0.5, std::floor(cell.y) + 0.5};
}

void EditorBoard::apply(Edit edit, Point square)
{
    if (!Rect(0, 0, layout().columns(), layout().rows()).contains(square))
        return;
    const int location = static_cast<int>(square.x) * layout().rows() + static_cast<int>(square.y);
    (_canvas.*edit)(location, _palette.selection());
    _gameBoard[location]->changeColor(layout()[location]);
}

}  // namespace zorvanek

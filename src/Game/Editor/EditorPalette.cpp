/*
 * Builds panels of map codes, with two rows of entries in each, and remembers which code was
 * tapped last. Building runs from addGroup through addRow, and an entry's tap handler leads to
 * select, which stores the code and moves the single mark onto it.
 */
#include "Game/Editor/EditorPalette.h"

#include "Game/Maps/MapPictures.h"

namespace zorvanek {
namespace {

// In tenths of the stage.
constexpr double TEAM_PANEL_WIDTH = 1.2;
constexpr double NEUTRAL_PANEL_WIDTH = 1.8;
constexpr double PANEL_HEIGHT = 1.6;
constexpr Point PANEL_PITCH{1.26, 1.7};
constexpr Point ENTRY_PITCH{0.5, 0.72};

/// The share of the space between two entries' centres that the selection mark spans.
constexpr double MARK_SPAN = 1.16;
constexpr double PICTURE_SPAN = 0.85;

// The smaller of the two pitches, so that a square of this side fits the pitch both ways.
double entrySide()
{
    const Point pitch = StageMetrics::tenths(ENTRY_PITCH.x, ENTRY_PITCH.y);
    return std::min(pitch.x, pitch.y);
}

// Columns 0 and 1 lie 0.63 to the left and right of the middle, and 0.5 on it; rows 0, 1 and 2
// have their centres at 0.8, 2.5 and 4.2.
Point panelCenter(double column, int row)
{
    return StageMetrics::tenths((column - 0.5) * PANEL_PITCH.x, PANEL_HEIGHT / 2 + row * PANEL_PITCH.y);
}

}  // namespace

// The mark exists before the first row is added, because addRow already positions it when it meets
// the initial selection.
EditorPalette::EditorPalette() : _mark(addImage({}, "Selector"))
{
    for (const Team team : TEAMS) {
        const int index = static_cast<int>(team);
        addGroup(panelCenter(index % 2, index / 2), TEAM_PANEL_WIDTH,
                 {teamCode(team, CellState::A), teamCode(team, CellState::B)},
                 {teamCode(team, CellState::C), teamCode(team, CellState::Wall)});
    }
    addGroup(panelCenter(0.5, 2), NEUTRAL_PANEL_WIDTH,
             {MapCode::NeutralA, MapCode::NeutralB, MapCode::NeutralWall},
             {MapCode::CapturePoint, MapCode::ErosionCell});

    _mark.setSize(Point(1, 1) * entrySide() * MARK_SPAN);
    _mark.setTouchable(false);
    addChild(_mark);
}

void EditorPalette::addGroup(Point center, double width, Row top, Row bottom)
{
    addPanel(center, tenths(width, PANEL_HEIGHT), 1);
    const Point halfRow = tenths(0, ENTRY_PITCH.y / 2);
    addRow(center - halfRow, top);
    addRow(center + halfRow, bottom);
}

void EditorPalette::addRow(Point center, Row codes)
{
    const Point pitch = tenths(ENTRY_PITCH.x, ENTRY_PITCH.y);
    // Centres the row: two entries start half a pitch left of the middle, three a whole pitch.
    Point at = center - Point(pitch.x * (codes.size() - 1) / 2, 0);
    for (const MapCode code : codes) {
        // The touch area is larger than the picture, so that no tap falls between two entries.
        auto& entry = place<Box>(at - pitch / 2, pitch);
        auto& picture = entry.add<Image>(texture(pictureName(code)));
        picture.centerAt(pitch / 2);
        picture.setSize(Point(1, 1) * entrySide() * PICTURE_SPAN);
        // Captures `at` by value, as it moves on to the next entry below.
        onTap(entry, [this, code, at] { select(code, at); });
        if (code == _selection)
            select(code, at);
        at.x += pitch.x;
    }
}

void EditorPalette::select(MapCode code, Point center)
{
    _selection = code;
    _mark.setPosition(center);
}

}  // namespace zorvanek

/*
 * Applies strokes and single taps to the layout, with a flag per square and an erase code that
 * last until the stroke ends.
 */
#include "Game/Editor/MapCanvas.h"

namespace zorvanek {

MapCanvas::MapCanvas(MapLayout layout) : _layout(std::move(layout)), _changedInStroke(_layout.codes().size())
{}

void MapCanvas::beginStroke(int location, MapCode selection)
{
    if (!openToStroke(location))
        return;
    // Tested before toggle changes the square. The code stays set, so the rest of the stroke
    // erases.
    if (_layout[location] == selection)
        _eraseSelection = selection;
    _changedInStroke[location] = true;
    toggle(location, selection);
}

void MapCanvas::continueStroke(int location, MapCode selection)
{
    // An erasing stroke passes over squares with other codes.
    if (!openToStroke(location) || (_eraseSelection && _layout[location] != _eraseSelection))
        return;
    _changedInStroke[location] = true;
    change(location, _eraseSelection ? MapCode::Empty : selection);
}

void MapCanvas::endStroke()
{
    _changedInStroke.assign(_changedInStroke.size(), false);
    _eraseSelection.reset();
}

void MapCanvas::toggle(int location, MapCode selection)
{
    if (_layout[location] != MapCode::Void)
        change(location, _layout[location] == selection ? MapCode::Empty : selection);
}

bool MapCanvas::openToStroke(int location) const
{
    return _layout[location] != MapCode::Void && !_changedInStroke[location];
}

void MapCanvas::change(int location, MapCode code)
{
    _layout.set(location, code);
    // Set even if the square already had this code.
    _cellChanged = true;
}

}  // namespace zorvanek

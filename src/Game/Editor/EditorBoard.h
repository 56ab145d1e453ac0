#pragma once

#include "Game/Editor/MapCanvas.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

class EditorCell;
class EditorPalette;
class ZoomWindow;

/// Shows the map being edited and turns touches into strokes or, while zoomed, into single changes.
class EditorBoard : public Widget {
public:
    EditorBoard(MapLayout layout, const EditorPalette& palette, const ZoomWindow& zoom);

    const MapLayout& layout() const { return _canvas.layout(); }
    bool cellChanged() const { return _canvas.cellChanged(); }
    void endStroke() { _canvas.endStroke(); }

private:
    void touchCell(const Touch& touch);
    std::optional<int> locationAt(Point onStage) const;

    MapCanvas _canvas;
    const EditorPalette& _palette;
    const ZoomWindow& _zoom;
    double _pitch;
    std::vector<EditorCell*> _gameBoard;
};

}  // namespace zorvanek

#pragma once

#include "Rules/MapLayout.h"

namespace zorvanek {

/// The map being edited, and the rules by which strokes and taps change it. Void squares never change.
class MapCanvas {
public:
    explicit MapCanvas(MapLayout layout);

    const MapLayout& layout() const { return _layout; }
    /// Whether any stroke or tap has touched the map.
    bool cellChanged() const { return _cellChanged; }

    /// A stroke that starts on the selected code erases that code; any other paints it.
    void beginStroke(int location, MapCode selection);
    /// A square changes once in a stroke, however often it is crossed.
    void continueStroke(int location, MapCode selection);
    void endStroke();

    /// Paints or erases one square, whatever stroke is under way.
    void toggle(int location, MapCode selection);

private:
    bool openToStroke(int location) const;
    void change(int location, MapCode code);

    MapLayout _layout;
    std::vector<bool> _changedInStroke;
    std::optional<MapCode> _eraseSelection;
    bool _cellChanged = false;
};

}  // namespace zorvanek

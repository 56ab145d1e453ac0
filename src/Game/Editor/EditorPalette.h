#pragma once

#include "Game/Utils/Widget.h"
#include "Rules/MapLayout.h"

namespace zorvanek {

/// The codes to paint with: a panel for each team and one for the neutral cells and zones, hanging from
/// the middle of its top edge.
class EditorPalette : public Widget {
public:
    EditorPalette();

    MapCode selection() const { return _selection; }

private:
    using Row = std::initializer_list<MapCode>;

    void addGroup(Point center, double width, Row top, Row bottom);
    void addRow(Point center, Row codes);
    void select(MapCode code, Point center);

    Image& _mark;
    MapCode _selection = MapCode::NeutralA;
};

}  // namespace zorvanek

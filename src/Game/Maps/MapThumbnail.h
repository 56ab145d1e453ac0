#pragma once

#include "Engine/Display/Box.h"
#include "Engine/Graphics/Texture.h"
#include "Rules/MapLayout.h"

namespace zorvanek {

/// A whole map in miniature, as large as fits in the box and centred in it. The void ring takes no room.
///
/// It is one node however many squares it shows, so a long list of maps stays cheap to build and to scroll.
class MapThumbnail : public Box {
public:
    MapThumbnail(Point size, MapLayout layout);

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    MapLayout _layout;
    /// By map code; only those that the layout uses are filled.
    std::array<Texture, static_cast<int>(MapCode::ErosionCell) + 1> _pictures;
};

}  // namespace zorvanek

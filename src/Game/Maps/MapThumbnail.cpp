/*
 * Looks up each small picture that the layout needs once, then on every draw places one per square
 * straight into the draw list. An empty entry in the picture table means void, and such squares
 * are skipped.
 */
#include "Game/Maps/MapThumbnail.h"

#include "Engine/Graphics/DrawList.h"
#include "Game/Maps/MapPictures.h"
#include "Game/Utils/MainStatics.h"

namespace zorvanek {
namespace {

/// The small pictures have a clear margin, so neighbours overlap by a tenth.
constexpr double PITCH_PER_PICTURE = 0.9;

/// Neutral cells are faint, yet they draw the shape of many maps. A second, additive pass lights them up.
constexpr double NEUTRAL_GLOW = 0.8;

}  // namespace

MapThumbnail::MapThumbnail(Point size, MapLayout layout) : Box(size), _layout(std::move(layout))
{
    for (const MapCode code : _layout.codes()) {
        Texture& picture = _pictures[static_cast<int>(code)];
        if (!picture && code != MapCode::Void)
            picture = MainStatics::texture(pictureName(code) + "_Small");
    }
}

void MapThumbnail::drawContent(DrawList& list, const DrawState& state) const
{
    // A thumbnail outside the clip costs only this test.
    if (!state.transform.apply(Rect({}, boxSize())).overlaps(state.clip))
        return;

    // The 2 leaves out the void ring, so only the inner squares have to fit.
    const double pitch = std::min(boxSize().x / (_layout.columns() - 2), boxSize().y / (_layout.rows() - 2));
    const double side = pitch / PITCH_PER_PICTURE;
    // Centres the layout with its ring. A box of 180 by 180 with 20 columns and 18 rows has a
    // pitch of 10 and starts at x = -10.6, so the first inner column starts at -0.6.
    const Point first =
        (boxSize() - Point(_layout.columns() - 1, _layout.rows() - 1) * pitch - Point(side, side)) / 2;
    DrawState square = state;
    for (int location = 0; location < std::ssize(_layout.codes()); ++location) {
        const Texture& picture = _pictures[static_cast<int>(_layout[location])];
        if (!picture)
            continue;
        // Codes run down each column: with 18 rows, location 20 is column 1, row 2.
        const Point corner = first + Point(location / _layout.rows(), location % _layout.rows()) * pitch;
        const double scale = side / picture.width();
        square.transform =
            state.transform * Transform{.a = scale, .d = scale, .tx = corner.x, .ty = corner.y};
        list.addTexture(square, picture);
        if (_layout[location] == MapCode::NeutralA || _layout[location] == MapCode::NeutralB) {
            DrawState glow = square;
            glow.alpha *= NEUTRAL_GLOW;
            glow.additive = true;
            list.addTexture(glow, picture);
        }
    }
}

}  // namespace zorvanek

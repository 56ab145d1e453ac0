#include "Game/Core/Overlays/Emblem.h"

#include <fmt/core.h>

#include <numbers>

namespace zorvanek {

Emblem::Emblem(Team winner)
{
    setTouchable(false);
    const Texture& slice =
        texture(winner == Team::None ? "Tie_Slice" : fmt::format("{}Victory_Slice", teamName(winner)));
    _diameter = 2 * slice.width();

    Image& halo = addImage({}, "Halo");
    halo.setScale(2.6 * _diameter / halo.width());
    halo.setTint(teamColor(winner));
    halo.setAlpha(0.45);

    // The slice is the top left quarter, so all four turn about its bottom right corner.
    for (int quarter = 0; quarter < 4; ++quarter) {
        auto& image = add<Image>(slice);
        image.setPivot(slice.size());
        image.setRotation(quarter * std::numbers::pi / 2);
    }
}

}  // namespace zorvanek

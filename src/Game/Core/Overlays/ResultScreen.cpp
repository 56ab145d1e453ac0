#include "Game/Core/Overlays/ResultScreen.h"

#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Core/Overlays/ChoiceWindow.h"
#include "Game/Utils/KX_Button.h"

#include <fmt/core.h>

#include <numbers>

namespace zorvanek {

ResultScreen::ResultScreen(Team winner, std::string title, Action viewStats)
{
    addBackdrop(stageCenter);
    addEmblem(winner);
    place<ParticleEmitter>(stageCenter, ParticlePEX(), texture("Spark")).setScale(scaled(1));
    _title = addText({stageCenter.x, _emblem.y - scaled(48)}, {9 * wTenPercent, scaled(100)},
                     std::move(title), questrial(72).with(Overflow::OneLine));
    _viewStats = addButton(0, "View Stats", std::move(viewStats));
}

void ResultScreen::setViewStatsButtonVisible(bool visible)
{
    _viewStats->setVisible(visible);
}

KX_Button& ResultScreen::addButton(int row, std::string caption, Action action)
{
    auto& button = place<KX_Button>(rowCenter(row), 2, overlayButtonHeight(), std::move(caption), 32);
    onTap(button, [this, action = std::move(action)] {
        if (closing())
            return;
        action();
        startFadeOut();
    });
    return button;
}

Point ResultScreen::rowCenter(int row) const
{
    constexpr double GAP = 0.2;
    const double height = overlayButtonHeight();
    return {stageCenter.x, _emblem.bottom() + (GAP + height / 2 + row * (height + GAP)) * hTenPercent};
}

void ResultScreen::addEmblem(Team winner)
{
    const Texture& slice =
        texture(winner == Team::None ? "Tie_Slice" : fmt::format("{}Victory_Slice", teamName(winner)));
    // The slice is the top left quarter, so all four turn about its bottom right corner.
    for (int quarter = 0; quarter < 4; ++quarter) {
        auto& image = place<Image>(stageCenter, slice);
        image.setPivot(slice.size());
        image.setRotation(quarter * std::numbers::pi / 2);
    }
    _emblem = Rect::centeredOn(stageCenter, slice.size() * 2);
}

}  // namespace zorvanek

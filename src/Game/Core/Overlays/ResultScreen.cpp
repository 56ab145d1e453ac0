/*
 * Stacks the emblem, particles, title and button over a backdrop. The rectangle around the emblem
 * anchors the rest, with the title above it and the button rows below, so it is set before they
 * are placed.
 */
#include "Game/Core/Overlays/ResultScreen.h"

#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Core/Overlays/ChoiceWindow.h"
#include "Game/Core/Overlays/Emblem.h"
#include "Game/Utils/KX_Button.h"

namespace zorvanek {

ResultScreen::ResultScreen(Team winner, std::string title, Action viewStats)
{
    addBackdrop(stageCenter);
    // On phones all stands higher, to keep the buttons clear of an achievement card.
    const Point center = tenths(5, isPhone() ? 4.45 : 5);
    const double diameter = place<Emblem>(center, winner).diameter();
    _emblem = Rect::centeredOn(center, {diameter, diameter});
    place<ParticleEmitter>(center, ParticlePEX(), texture("Spark")).setScale(scaled(1));
    _title = addText({stageCenter.x, _emblem.y - scaled(48)}, {9 * wTenPercent, scaled(100)},
                     std::move(title), questrial(72).with(Overflow::OneLine));
    _viewStats = addButton("View Stats", std::move(viewStats));
}

void ResultScreen::setViewStatsButtonVisible(bool visible)
{
    _viewStats->setVisible(visible);
}

KX_Button& ResultScreen::addButton(std::string caption, Action action)
{
    // A new button lands in row 0, over one already there, so a subclass with several has to move
    // them by rowCenter.
    auto& button = place<KX_Button>(rowCenter(0), 2, overlayButtonHeight(), std::move(caption), 32);
    onTap(button, [this, action = std::move(action)] {
        if (closing())
            return;
        // The action runs before the fade starts, so it must leave this overlay alive.
        action();
        startFadeOut();
    });
    return button;
}

Point ResultScreen::rowCenter(int row) const
{
    constexpr double GAP = 0.2;
    const double height = overlayButtonHeight();
    // With buttons 0.75 high, row 0 is centred 0.575 tenths below the emblem and row 1 at 1.525.
    return {stageCenter.x, _emblem.bottom() + (GAP + height / 2 + row * (height + GAP)) * hTenPercent};
}

}  // namespace zorvanek

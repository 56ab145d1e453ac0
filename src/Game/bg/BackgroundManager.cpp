/*
 * Fills the backdrop with particles and, off phones, with soft circles and a colour layer. Each
 * layer calls back for its successor when its time is up, so the colours keep changing without a
 * timer here.
 */
#include "Game/bg/BackgroundManager.h"

#include "Game/bg/BGElement.h"
#include "Game/bg/BackgroundShift.h"

namespace zorvanek {
namespace {

constexpr int PARTICLE_COUNT = 50;
constexpr int CIRCLES_OF_EACH_KIND = 2;

}  // namespace

BackgroundManager::BackgroundManager()
{
    const auto addElements = [this](BGElement::Kind kind, int count) {
        for (int i = 0; i < count; ++i)
            add<BGElement>(kind);
    };
    if (!isPhone()) {
        addNewBackground();
        addElements(BGElement::Kind::LightCircle, CIRCLES_OF_EACH_KIND);
        addElements(BGElement::Kind::DarkCircle, CIRCLES_OF_EACH_KIND);
    }
    addElements(BGElement::Kind::Particle, PARTICLE_COUNT);
    setTouchable(false);
}

void BackgroundManager::addNewBackground()
{
    // Index 0 puts the new layer behind the circles, the particles and the old layer, which then
    // fades away to reveal it.
    addChildAt(add<BackgroundShift>(stageSize(), [this] { addNewBackground(); }), 0);
}

}  // namespace zorvanek

/*
 * Cycles one background element through its lives. beginLife() deals a size, speed, peak alpha and
 * place; update() then drifts it, fades it in, and fades it out when its time is up, which leads
 * back to beginLife(). The first life uses the default Lifespan, later ones _laterLives, which
 * differs for circles.
 */
#include "Game/bg/BGElement.h"

#include "Engine/Random.h"

namespace zorvanek {
namespace {

constexpr int FRAMES_PER_LIFE_UNIT = 60;
constexpr double FADE_STEP = 0.01;
constexpr double CIRCLE_SCALE = 3;

}  // namespace

BGElement::BGElement(Kind kind)
{
    if (kind == Kind::Particle) {
        add<Image>(textures("Particle").front());
    } else {
        const std::string prefix = HD_Multiplyer > 1 ? "HD_" : "";
        add<Image>(texture(prefix + (kind == Kind::LightCircle ? "LightCircle" : "DarkCircle")))
            .setScale(CIRCLE_SCALE);
        _laterLives = {.shortest = 5, .spread = 30};
    }
    beginLife({});
    onFrame([this] { update(); });
}

void BGElement::beginLife(const Lifespan& lifespan)
{
    Random& random = gameRandom();
    // For a circle's later life, a draw of 10 gives (5 + 10) * 60 = 900 frames.
    _lifeInFrames = (lifespan.shortest + random.roundedUpTo(lifespan.spread)) * FRAMES_PER_LIFE_UNIT;
    setScale(random.between(0.3, 1));
    _targetAlpha = random.between(0.3, 0.9);
    _speed = random.between(0.05, 0.25);
    _fadingOut = false;
    setAlpha(0);
    setPosition(_drift.randomPoint());
    _drift.pickDestination();
}

void BGElement::update()
{
    if (++_age >= _lifeInFrames) {
        // The age restarts here and not in beginLife(), so the fade-out counts towards the next
        // life.
        _age = 0;
        _fadingOut = true;
    }
    // On the frame of an arrival the alpha stands still too.
    if (!_drift.step(_speed))
        return;

    if (_fadingOut) {
        setAlpha(alpha() - FADE_STEP);
        if (alpha() == 0)
            beginLife(_laterLives);
    } else if (alpha() < _targetAlpha) {
        setAlpha(alpha() + FADE_STEP);
    }
}

}  // namespace zorvanek

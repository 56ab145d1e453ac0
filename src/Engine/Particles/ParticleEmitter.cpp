/*
 * Simulates swarms of short-lived motes, one swarm a layer, and draws each mote as a scaled,
 * tinted copy of a single texture. Each frame step spawns what is owed, moves every mote and
 * removes the expired ones; drawing only reads that state and derives size, brightness and flicker
 * from a mote's age.
 */
#include "Engine/Particles/ParticleEmitter.h"

#include "Engine/Graphics/DrawList.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace zorvanek {
namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr double TWINKLE_DEPTH = 0.3;

/// Quickly in and slowly out, so that no particle pops.
double brightnessAt(double shareOfLife)
{
    constexpr double FADE_IN = 0.08;
    // Rises to full within the first 8% of life, then falls along a parabola: 0.5 at a share of
    // 0.04, 0.75 at 0.5 and 0 at the end.
    return std::min(shareOfLife / FADE_IN, 1 - shareOfLife * shareOfLife);
}

}  // namespace

// A single draw from gameRandom() seeds the emitter's own generator, which then makes every choice
// about its motes.
ParticleEmitter::ParticleEmitter(ParticleSettings settings, Texture texture)
    : _texture(std::move(texture)), _random(gameRandom().below(std::numeric_limits<int>::max()))
{
    for (ParticleLayer& layer : settings.layers) {
        // Copied out first because the layer is moved from in the next line. As the opening debt,
        // the burst is spawned on the first step.
        const double burst = layer.burst;
        _swarms.push_back({std::move(layer), burst, {}});
    }
    everyFrame([this] {
        for (Swarm& swarm : _swarms)
            advance(swarm);
    });
}

std::size_t ParticleEmitter::particleCount() const
{
    std::size_t count = 0;
    for (const Swarm& swarm : _swarms)
        count += swarm.motes.size();
    return count;
}

void ParticleEmitter::advance(Swarm& swarm)
{
    const ParticleLayer& layer = swarm.layer;
    const double elapsed = FRAME_TIME.count();
    // Fractions carry over: at 0.4 motes a step, the third step reaches 1.2, spawns one and keeps
    // 0.2.
    swarm.owed += layer.rate * elapsed;
    for (; swarm.owed >= 1; --swarm.owed)
        swarm.motes.push_back(spawn(layer));

    // Exponential decay slows a mote without ever reversing it, however strong the drag.
    const double speedKept = std::exp(-layer.drag * elapsed);
    for (Mote& mote : swarm.motes) {
        mote.age += elapsed;
        mote.velocity = mote.velocity * speedKept + layer.gravity * elapsed;
        mote.position = mote.position + mote.velocity * elapsed;
    }
    // Runs before any drawing of this step's motes, so the share of life drawn stays below 1.
    std::erase_if(swarm.motes, [](const Mote& mote) { return mote.age >= mote.life; });
}

ParticleEmitter::Mote ParticleEmitter::spawn(const ParticleLayer& layer)
{
    const auto pick = [this](ParticleLayer::Range range) { return _random.between(range.low, range.high); };
    const double angle = _random.between(0, FULL_TURN);
    const Point outwards{std::cos(angle), std::sin(angle)};
    // The outward direction turned by a quarter, so swirl makes motes circle the centre while
    // speed drives them away from it.
    const Point sideways = Point(-outwards.y, outwards.x) * pick(layer.swirl);
    return {.position = outwards * pick(layer.radius),
            .velocity = outwards * pick(layer.speed) + sideways,
            .age = 0,
            .life = pick(layer.life),
            .size = pick(layer.size),
            .twinkle = pick(layer.twinkle),
            .color = layer.colors[_random.below(static_cast<int>(layer.colors.size()))]};
}

void ParticleEmitter::drawContent(DrawList& list, const DrawState& state) const
{
    if (!_texture)
        return;
    for (const auto& [layer, owed, motes] : _swarms) {
        for (const Mote& mote : motes) {
            const double share = mote.age / mote.life;
            // Swings between 1 and 0.4, starting at full, with twinkle as the number of cycles per
            // unit of age.
            const double flicker = 1 - TWINKLE_DEPTH * (1 - std::cos(FULL_TURN * mote.twinkle * mote.age));
            // A mote of size 10 with growth 2 is 15 wide at half its life; a texture 30 wide is
            // then scaled by 0.5.
            const double scale = mote.size * std::lerp(1, layer.growth, share) / _texture.width();
            const Point corner = mote.position - _texture.size() * scale / 2;
            list.addTexture({.transform = state.transform * Transform{scale, 0, 0, scale, corner.x, corner.y},
                             .clip = state.clip,
                             .tint = multiply(state.tint, mote.color),
                             .alpha = state.alpha * layer.alpha * brightnessAt(share) * flicker,
                             .additive = layer.additive},
                            _texture);
        }
    }
}

}  // namespace zorvanek

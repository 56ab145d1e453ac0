/*
 * Times one colour layer by itself, from its fade-in to its disposal.
 */
#include "Game/bg/BackgroundShift.h"

#include "Engine/Random.h"

#include <array>

namespace zorvanek {
namespace {

constexpr auto COLORS = std::to_array<Color>(
    {0x000033, 0x0A0A26, 0x000021, 0x070032, 0x0D0926, 0x050021, 0x000932, 0x090E25, 0x000620});
constexpr Seconds FADE = 200 * FRAME_TIME;
constexpr Seconds LIFE_UNIT = 24 * FRAME_TIME;

}  // namespace

BackgroundShift::BackgroundShift(Point size, Action addSuccessor)
    : Quad(size, COLORS.at(gameRandom().roundedUpTo(COLORS.size() - 1)), 0)
{
    // A draw of 2 gives (10 + 2) * 24 = 288 frames at full alpha, between two fades of 200.
    const Seconds life = (10 + gameRandom().roundedUpTo(5)) * LIFE_UNIT;
    tween(FADE, {.alpha = 1});
    after(FADE + life, [this, addSuccessor = std::move(addSuccessor)] {
        // The successor must be there before this layer starts to fade, or the stage's own colour
        // would show through.
        addSuccessor();
        tween(FADE, {.alpha = 0}, [this] { dispose(); });
    });
}

}  // namespace zorvanek

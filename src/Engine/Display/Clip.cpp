/*
 * Swaps an image's texture over time, by an animation's progress in play() and by counted frames
 * in loop(). Both keep their handle in _playing and stop the previous run first.
 */
#include "Engine/Display/Clip.h"

namespace zorvanek {

Clip::Clip(std::span<const Texture> frames, double framesPerSecond)
    : _frames(frames.begin(), frames.end()), _framesPerSecond(framesPerSecond)
{
    setTexture(_frames.at(0));
}

void Clip::play(Action done)
{
    stop();
    setTexture(_frames.front());
    const auto show = [this](double progress) {
        // Progress 1 would point past the end: with 8 frames, index 8 is held to 7.
        setTexture(_frames[std::min(static_cast<int>(progress * frameCount()), frameCount() - 1)]);
    };
    _playing = animate(duration(), show, std::move(done));
}

void Clip::loop()
{
    stop();
    _playing = everyFrame([this, ticks = 0.0]() mutable {
        ++ticks;
        setTexture(
            _frames[static_cast<std::size_t>(ticks * _framesPerSecond / FRAMES_PER_SECOND) % _frames.size()]);
    });
}

}  // namespace zorvanek

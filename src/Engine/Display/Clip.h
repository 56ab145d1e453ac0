#pragma once

#include "Engine/Display/Image.h"

#include <span>

namespace zorvanek {

/// A flip-book. It shows its first frame until it is played, and plays on the stage or off it.
class Clip : public Image {
public:
    /// There must be at least one frame.
    Clip(std::span<const Texture> frames, double framesPerSecond);

    /// Plays from the start, stays on the last frame and calls `done`.
    void play(Action done = {});
    void loop();
    void stop() { _playing.cancel(); }

    int frameCount() const { return static_cast<int>(_frames.size()); }
    Seconds duration() const { return Seconds(frameCount() / _framesPerSecond); }

private:
    std::vector<Texture> _frames;
    double _framesPerSecond;
    Handle _playing;
};

}  // namespace zorvanek

#pragma once

#include <chrono>

namespace zorvanek {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

/// Time moves in fixed steps, so a run depends on its input alone.
inline constexpr int FRAMES_PER_SECOND = 30;
inline constexpr Seconds FRAME_TIME{1.0 / FRAMES_PER_SECOND};

}  // namespace zorvanek

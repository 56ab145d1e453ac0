#pragma once

namespace zorvanek {

class Stage;

/// What the main loop runs.
class Application {
public:
    virtual ~Application() = default;

    virtual Stage& stage() = 0;
    /// One step of the clock. While the application is inactive only its network goes on.
    virtual void frame() = 0;
    /// False while the window is minimised.
    virtual void setActive(bool active) = 0;
    /// Whether the window has the keyboard; the game runs on either way.
    virtual void setInFront(bool inFront) = 0;
};

}  // namespace zorvanek

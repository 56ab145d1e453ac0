#pragma once

#include "Engine/Graphics/Renderer.h"

#include <string>

namespace zorvanek {

/// The connection to the display, open for as long as this lives. Throws where there is none.
class Display {
public:
    enum class Kind { Desktop, Offscreen };

    explicit Display(Kind kind);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    Point resolution() const;
    /// The part that panels and docks leave free.
    Point usableSize() const;
    int pixelsPerInch() const;
};

/// A resizable window that scales and letterboxes a stage of a fixed size.
class Window {
public:
    enum class Mode { Windowed, Fullscreen, Hidden };

    Window(const Display& display, const std::string& title, Point stageSize, Mode mode);

    void setIcon(Bitmap icon);
    Renderer& renderer() { return _renderer; }

    /// In the units of mouse events, which on a dense display are not pixels.
    Point size() const;
    Point toStage(Point inWindow) const;

private:
    Point _stageSize;
    std::shared_ptr<SDL_Window> _window;
    Renderer _renderer;
};

}  // namespace zorvanek

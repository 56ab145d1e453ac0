#include "Platform/Window.h"

#include "Engine/Graphics/Sdl.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// The leak checker blames the graphics driver's globals once the driver is unloaded, so it never is.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\n";
}

// The leak checker guesses where a library's block of thread-local data begins from the bytes before it.
// Where such a block happens to start just past a page boundary, the guess sends it scanning from a wild
// address, and it crashes instead of checking. So it leaves those blocks alone: none of them holds the only
// pointer to anything.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace zorvanek {
namespace {

constexpr int ORDINARY_PIXELS_PER_INCH = 96;
/// Leaves room for the title bar and the frame.
constexpr double LARGEST_SHARE_OF_DESKTOP = 0.92;
constexpr Point SMALLEST_WINDOW{400, 240};

std::shared_ptr<SDL_Window> openWindow(const Display& display, const std::string& title, Point size,
                                       Window::Mode mode)
{
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Window::Mode::Hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        const Point room = display.usableSize() * LARGEST_SHARE_OF_DESKTOP;
        size = size * std::min({1.0, room.x / size.x, room.y / size.y});
        if (mode == Window::Mode::Fullscreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    auto window = sdlOwn(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y), flags),
                         "cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
    return window;
}

}  // namespace

Display::Display(Kind kind)
{
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Fingers and the mouse arrive as themselves, and the click that raises the window counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw sdlError("no display");

    // With no desktop to be found SDL settles for a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display: start the game from a desktop session");
    }
}

Display::~Display()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Point Display::resolution() const
{
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(0, &mode);
    return {mode.w, mode.h};
}

Point Display::usableSize() const
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || SDL_RectEmpty(&usable))
        return resolution();
    return {usable.w, usable.h};
}

int Display::pixelsPerInch() const
{
    float diagonal = 0;
    if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0 || !std::isnormal(diagonal))
        return ORDINARY_PIXELS_PER_INCH;
    return static_cast<int>(std::lround(diagonal));
}

Window::Window(const Display& display, const std::string& title, Point stageSize, Mode mode)
    : _stageSize(stageSize), _window(openWindow(display, title, stageSize, mode)), _renderer(_window)
{}

void Window::setIcon(Bitmap icon)
{
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.data(), icon.width(), icon.height(), 32, icon.bytesPerRow(), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(_window.get(), surface.get());
}

Point Window::size() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {width, height};
}

Point Window::toStage(Point inWindow) const
{
    const Rect shown = letterbox(_stageSize, size());
    return (inWindow - shown.origin()) * (_stageSize.x / shown.width);
}

}  // namespace zorvanek

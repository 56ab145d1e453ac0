/*
 * Steps the application at a fixed rate and fits input, drawing and sleep around the steps. Each
 * round of run() handles the waiting SDL events, makes up the steps that are due, matches text
 * input to the stage's focus, draws one picture unless the window is minimised, and sleeps until
 * the next step. Mouse and fingers both reach the stage as touches in stage coordinates, the mouse
 * under the fixed number -1. The last mouse position is kept, as the wheel acts there and the next
 * motion starts from it.
 */
#include "Platform/MainLoop.h"

#include "Engine/Scene/Stage.h"
#include "Platform/Application.h"
#include "Platform/Window.h"

#include <SDL.h>

#include <thread>

namespace zorvanek {
namespace {

using Clock = std::chrono::steady_clock;

/// A slow machine steps several times for one picture; past this it lets the game run slow instead.
constexpr int MAX_STEPS_PER_PICTURE = 4;
constexpr int MOUSE_FINGER = -1;
/// In stage pixels; less than the smallest thing that can be touched.
constexpr double LONGEST_MOUSE_STEP = 12;

std::optional<Key> keyOf(const SDL_Keysym& key)
{
    switch (key.sym) {
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    // Without Ctrl this is ordinary typing, which arrives as SDL_TEXTINPUT instead.
    case SDLK_a:
        return key.mod & KMOD_CTRL ? std::optional(Key::SelectAll) : std::nullopt;
    default:
        return std::nullopt;
    }
}

class MainLoop {
public:
    MainLoop(Window& window, Application& application)
        : _window(window), _application(application), _stage(application.stage())
    {}

    void run()
    {
        const auto frameTime = std::chrono::duration_cast<Clock::duration>(FRAME_TIME);
        auto due = Clock::now();
        while (_running) {
            for (SDL_Event event; SDL_PollEvent(&event);)
                handle(event);
            // Drops the steps that are too late to make up. With steps of 10 ms and a delay of 100
            // ms, due moves to 30 ms ago, and the loop below runs those at -30, -20, -10 and 0:
            // four. A loop that is on time keeps its due time.
            due = std::max(due, Clock::now() - (MAX_STEPS_PER_PICTURE - 1) * frameTime);
            // The time is read once, so slow steps cannot keep this loop chasing the clock.
            for (const auto now = Clock::now(); due <= now; due += frameTime)
                _application.frame();
            followFocus();
            // The steps above go on while the window is minimised; only the picture is left out.
            if (!_minimised) {
                _stage.draw(_picture);
                _window.renderer().present(_picture);
            }
            std::this_thread::sleep_until(due);
        }
    }

private:
    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT:
            // The round still runs to its end, with its steps and picture, before run() returns.
            _running = false;
            break;
        case SDL_WINDOWEVENT:
            handle(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                mouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                      {event.button.x, event.button.y});
            break;
        case SDL_MOUSEMOTION:
            moveMouse(_window.toStage({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEWHEEL:
            // SDL counts a turn away from the user as positive y; the stage gets the opposite
            // sign.
            _stage.wheel(_pointer, {event.wheel.preciseX, -event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
            finger(TouchPhase::Began, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            finger(TouchPhase::Moved, event.tfinger);
            break;
        case SDL_FINGERUP:
            finger(TouchPhase::Ended, event.tfinger);
            break;
        case SDL_TEXTINPUT:
            _stage.enterText(event.text.text);
            break;
        case SDL_KEYDOWN:
            if (const auto key = keyOf(event.key.keysym))
                _stage.pressKey(*key);
            break;
        default:
            break;
        }
    }

    void handle(const SDL_WindowEvent& event)
    {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            setMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            setMinimised(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _application.setInFront(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        default:
            break;
        }
    }

    void setMinimised(bool minimised)
    {
        // SDL can report a window as restored or maximised that was not minimised, so the
        // application is told only when the state really changes.
        if (std::exchange(_minimised, minimised) != minimised)
            _application.setActive(!minimised);
    }

    void mouse(TouchPhase phase, Point inWindow)
    {
        _pointer = _window.toStage(inWindow);
        _stage.touch(MOUSE_FINGER, phase, _pointer);
    }

    /// A quick mouse leaps where a finger would glide, and a stroke should miss nothing on its way.
    void moveMouse(Point to)
    {
        const Point from = std::exchange(_pointer, to);
        // A leap of 30 gives 30 / 12 = 2, plus 1, so three steps of 10. Counting down to 0 makes
        // the last touch land exactly on the target, and a motion of no length still sends one.
        const int steps = static_cast<int>((to - from).length() / LONGEST_MOUSE_STEP) + 1;
        for (int left = steps - 1; left >= 0; --left)
            _stage.touch(MOUSE_FINGER, TouchPhase::Moved, to + (from - to) * left / steps);
    }

    void finger(TouchPhase phase, const SDL_TouchFingerEvent& event)
    {
        // SDL gives finger positions as fractions of the window: 0.5 across a width of 800 becomes
        // 400 before the change to stage coordinates.
        const Point size = _window.size();
        _stage.touch(static_cast<int>(event.fingerId), phase,
                     _window.toStage({event.x * size.x, event.y * size.y}));
    }

    /// An input method or an on-screen keyboard should show only while a field wants it.
    void followFocus()
    {
        const bool wanted = _stage.focus() != nullptr;
        // SDL's own state is asked, so a call is made only when something has to change.
        if (wanted != static_cast<bool>(SDL_IsTextInputActive()))
            wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    Window& _window;
    Application& _application;
    // Fetched once, so the application must keep this same stage for as long as the loop runs.
    Stage& _stage;
    DrawList _picture;
    Point _pointer;
    bool _running = true;
    bool _minimised = false;
};

}  // namespace

void runMainLoop(Window& window, Application& application)
{
    MainLoop(window, application).run();
}

}  // namespace zorvanek

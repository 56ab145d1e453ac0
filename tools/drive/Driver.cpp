/*
 * Plays the application a frame at a time and waits for whatever a command needs. `game()`
 * launches it on first use, and `capture()` opens the hidden screen for the first picture, so a
 * driver that is never asked for either has neither. Each wait goes through `runUntil()`, which
 * steps with `frames(1)`, and that holds every step until the requests under way are answered. A
 * tap by name finds a settled, reachable sighting, becomes a tap at a point, and that in turn is a
 * drag of no steps.
 */
#include "drive/Driver.h"

#include "Platform/Window.h"

#include <fmt/core.h>

namespace zorvanek::drive {
namespace {

/// Longer than any request may take, on however busy a machine. A request without an answer by then is
/// an error: its server has hung.
constexpr auto REQUEST_PATIENCE = 60s;
/// Something that bounces or pulses for ever is tapped after this many frames all the same.
constexpr int FRAMES_TO_SETTLE = 75;
constexpr int TAPPING_FINGER = 0;

DeviceProfile profileFor(const Options& options)
{
    const DeviceProfile profile = DeviceProfile::forResolution(options.resolution);
    return options.profile.empty() ? profile : profile.named(options.profile);
}

}  // namespace

struct Driver::Screen {
    explicit Screen(Point size) : window(display, "Zorvanek", size, Window::Mode::Hidden) {}

    // Declared before the window, whose constructor takes it.
    Display display{Display::Kind::Offscreen};
    Window window;
};

// `_options` is declared first and so is filled first: `_profile` and `_save` read the member,
// since the parameter has been moved from by then.
Driver::Driver(Options options)
    : _options(std::move(options)), _profile(profileFor(_options)), _save(_options.dataDir)
{
    _services->player = _options.player;
    _services->friends = _options.friends;
}

// Defined here because deleting `_screen` needs the whole of `Screen`. `_game` is the last member
// and goes first, while the save, the client and the screen that it was given still exist.
Driver::~Driver() = default;

ZorvanekTest& Driver::game()
{
    // `ownServer` wins over `backend` when both are set. The camera keeps `this`, so the game must
    // not outlive the driver.
    if (!_game)
        _game.emplace(
            ZorvanekTest::Launch{.profile = _profile,
                                 .seed = _options.seed,
                                 .loading = AssetManager::Pace::Lockstep,
                                 .camera = [this](const DrawList& frame) { return capture(frame); }},
            Environment{.save = _save,
                        .http = _http,
                        .backend = _options.ownServer ? BackendAddress::onThisMachine(_options.ownServer)
                                                      : BackendAddress(_options.backend),
                        .services = _options.services ? recordingServices(_services) : DeviceServices()});
    return *_game;
}

// With a count of 0 nothing is launched, and only the closing wait runs.
void Driver::frames(int count)
{
    const auto expectAnswers = [](bool answered) {
        if (!answered)
            throw std::runtime_error(
                fmt::format("a request has had no answer for {} s", REQUEST_PATIENCE.count()));
    };
    for (int frame = 0; frame < count; ++frame) {
        // Fetched before the wait, so that requests sent during the launch are also answered
        // before the first frame.
        ZorvanekTest& running = game();
        expectAnswers(_http.waitUntilIdle(REQUEST_PATIENCE));
        running.frame();
    }
    // The caller may act on the server next, so nothing of this run is left on its way there. The answers
    // are taken in the next frame, as they would be.
    expectAnswers(_http.waitUntilEnded(REQUEST_PATIENCE));
}

void Driver::runUntil(const std::function<bool()>& condition, std::string_view awaited, int limit)
{
    // The condition may search the current stage, so the application is launched before it is
    // first asked.
    game();
    // The condition is tested before each frame: one that already holds costs no time, and a limit
    // of 2 gives three tests around two frames before the throw.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == limit) {
            std::string shown;
            for (const ShownText& each : texts())
                shown += fmt::format(" [{}]", each.text);
            throw std::runtime_error(
                fmt::format("waited {} frames for {}; showing:{}", limit, awaited, shown));
        }
        frames(1);
    }
}

bool Driver::shows(std::string_view name)
{
    game();
    return std::ranges::count(sightings(), name, &Sighting::name) > 0;
}

void Driver::wait(std::string_view name)
{
    runUntil([&] { return shows(name); }, fmt::format("\"{}\"", name));
}

void Driver::waitUntilGone(std::string_view name)
{
    runUntil([&] { return !shows(name); }, fmt::format("\"{}\" to go", name));
}

std::vector<ShownText> Driver::texts()
{
    std::vector<ShownText> shown;
    // Unlike `shows()`, this does not launch the application; before the launch there is simply no
    // text.
    if (_game)
        for (const Sighting& sighting : sightings())
            if (sighting.isText)
                shown.push_back({std::string(sighting.name), sighting.box});
    return shown;
}

std::optional<Sighting> Driver::tappable(std::string_view name)
{
    const std::vector<Sighting> all = sightings();
    // Sightings end with the topmost, so the search runs backwards. One that is fading or covered
    // is passed over, and a lower one of the same name may be taken instead.
    for (auto each = all.rbegin(); each != all.rend(); ++each)
        if (each->name == name && !each->fading && reachablePoint(*each))
            return *each;
    return std::nullopt;
}

void Driver::tap(std::string_view name)
{
    std::optional<Sighting> found;
    int framesSeen = 0;
    const auto settled = [&] {
        // Each look is compared with that of the frame before, so settling takes two equal looks
        // in a row: alphas of 0.6, 0.8, 1 and 1 settle at the fourth. Losing sight of it sets the
        // count back to 0, and the 76th look in a row is accepted even if it still moves.
        const std::optional<Sighting> before = std::exchange(found, tappable(name));
        framesSeen = found ? framesSeen + 1 : 0;
        const bool still = found && before && found->box == before->box && found->alpha == before->alpha;
        return still || framesSeen > FRAMES_TO_SETTLE;
    };
    runUntil(settled, fmt::format("\"{}\" to take a tap", name));
    // No frame has run since `settled` last held, so `found` is set and still has a reachable
    // point.
    tap(*reachablePoint(*found));
}

void Driver::tap(Point position)
{
    drag(position, position, 0);
}

void Driver::touch(int id, TouchPhase phase, Point position)
{
    game().stage().touch(id, phase, position);
}

// From x 100 to x 300 in 4 steps, the finger moves to 150, 200, 250 and 300, over six frames with
// those of the press and the release. With 0 steps the loop, and its division, are skipped.
void Driver::drag(Point from, Point to, int steps)
{
    touch(TAPPING_FINGER, TouchPhase::Began, from);
    frames(1);
    for (int step = 1; step <= steps; ++step) {
        touch(TAPPING_FINGER, TouchPhase::Moved, from + (to - from) * step / steps);
        frames(1);
    }
    touch(TAPPING_FINGER, TouchPhase::Ended, to);
    frames(1);
}

// Runs no frame; what the game makes of the new text shows once the caller runs some.
void Driver::type(std::string_view text)
{
    Stage& stage = game().stage();
    if (!stage.focus())
        throw std::runtime_error("no field has the keyboard");
    stage.pressKey(Key::SelectAll);
    stage.pressKey(Key::Backspace);
    stage.enterText(text);
}

Bitmap Driver::screenshot()
{
    return game().stage().screenshot();
}

Bitmap Driver::capture(const DrawList& frame)
{
    // One screen serves all later pictures, at the stage size of the profile.
    if (!_screen)
        _screen = std::make_unique<Screen>(_profile.stageSize);
    return _screen->window.renderer().capture(frame);
}

}  // namespace zorvanek::drive

/*
 * Reads the command line, sets up the window, sound, save and network, and runs the game until its
 * main loop returns. main fills Options while parsing and hands them to play, which owns every
 * long-lived object as a local. Their order of declaration matters, since the game holds
 * references to several of them and must be destroyed first. Exceptions from parsing and from play
 * both end in main, as an exit code.
 */
#include "BuildSettings.h"
#include "Engine/Audio/AudioDevice.h"
#include "Game/Utils/BuiltIn.h"
#include "Game/ZorvanekTest.h"
#include "Platform/BackendAddress.h"
#include "Platform/HttpClient.h"
#include "Platform/MainLoop.h"
#include "Platform/Process/LocalServerSearch.h"
#include "Platform/Process/Spawn.h"
#include "Platform/SaveStore.h"
#include "Platform/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <random>

namespace zorvanek {
namespace {

struct Options {
    // Empty unless --resolution is given; the display then decides.
    std::optional<DeviceProfile> profile;
    bool fullscreen = false;
    // Empty means the default save folder.
    std::string dataDir;
    std::optional<std::string> backend;  ///< none: the server on this machine, started if need be
};

DeviceProfile profileFor(const Display& display)
{
    const Point screen = display.resolution();
    // Both sides must reach the limit: 2560x1080 gets the 1080 profile, while 1600x1200 is too
    // narrow and gets 1280x720.
    const bool large = screen.x >= 1920 && screen.y >= 1080;
    return large ? DeviceProfile::forResolution(1920, 1080) : DeviceProfile::forResolution(1280, 720);
}

/// The server on this machine, found or started while the game shows its first screens.
std::unique_ptr<LocalServerSearch> searchForLocalServer()
{
    // A failure here must not stop the game, so it is reported and becomes a null pointer, which
    // play allows for.
    try {
        return std::make_unique<LocalServerSearch>(
            LocalServer::Setup{.url = settings::BACKEND_URL,
                               .folder = SaveStore::defaultFolder(),
                               .program = programFolder() / "zorvanek-server"});
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvanek: playing offline: {}\n", error.what());
        return {};
    }
}

void play(const Options& options)
{
    const Display display(Display::Kind::Desktop);
    const DeviceProfile profile = options.profile ? *options.profile : profileFor(display);
    Window window(display, "Zorvanek", profile.stageSize,
                  options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
    window.setIcon(Bitmap::decode(builtin::icon()));

    // Only the sign-in waits for it; the search ends once the game does.
    std::unique_ptr<LocalServerSearch> search;
    BackendAddress backend(options.backend.value_or(""));
    // Without --backend the address is a function, asked for when needed, since the search may
    // still be running. It captures search by reference, so search is declared ahead of backend
    // and game and outlives both.
    if (!options.backend) {
        search = searchForLocalServer();
        backend = BackendAddress::onThisMachine(
            [&search]() -> std::optional<std::string> { return search ? search->url() : ""; });
    }

    // Nothing below uses this by name; it is held so that the device lasts as long as the game.
    const AudioDevice audio;
    SaveStore save(options.dataDir.empty() ? SaveStore::defaultFolder()
                                           : std::filesystem::path(options.dataDir));
    HttpClient http;
    // The camera captures the window by reference, and save and http are handed over as they are,
    // so all three must outlive the game.
    ZorvanekTest game(
        {.profile = profile,
         .pixelsPerInch = display.pixelsPerInch(),
         .seed = std::random_device()(),
         .camera = [&window](const DrawList& frame) { return window.renderer().capture(frame); }},
        {.save = save, .http = http, .backend = std::move(backend)});
    runMainLoop(window, game);
}

}  // namespace
}  // namespace zorvanek

int main(int argc, char** argv)
{
    using namespace zorvanek;

    Options options;
    CLI::App program("Zorvanek: a turn-based territory game of cells, chain reactions and a Virus.",
                     "zorvanek");
    program.set_version_flag("--version", fmt::format("Zorvanek {}", settings::VERSION));
    program
        .add_option_function<std::string>(
            "--resolution",
            [&](const std::string& text) { options.profile = DeviceProfile::forResolution(text); },
            "The screen to lay the game out for; 800x480 gives the phone layout")
        ->type_name("WxH");
    program.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    program.add_option("--data-dir", options.dataDir, "Where settings and progress are kept")
        ->type_name("DIR");
    // default_str changes just the help text. The option itself stays empty when not given, which
    // is how play knows to look for a local server.
    program.add_option("--backend", options.backend, "The server for online play")
        ->type_name("URL")
        ->default_str(settings::BACKEND_URL);

    try {
        program.parse(argc, argv);
        play(options);
    } catch (const CLI::Success& request) {
        // CLI11 throws a Success for --help and --version. It is also a std::exception, so this
        // handler has to come first, or asking for help would count as a failure.
        return program.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvanek: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

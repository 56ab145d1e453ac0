#include "BuildSettings.h"
#include "Engine/Audio/AudioDevice.h"
#include "Game/Utils/BuiltIn.h"
#include "Game/ZorvanekTest.h"
#include "Platform/HttpClient.h"
#include "Platform/MainLoop.h"
#include "Platform/Process/LocalServer.h"
#include "Platform/Process/Spawn.h"
#include "Platform/SaveStore.h"
#include "Platform/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <future>
#include <random>

namespace zorvanek {
namespace {

struct Options {
    std::optional<DeviceProfile> profile;
    bool fullscreen = false;
    std::string dataDir;
    std::optional<std::string> backend;  ///< none: the server on this machine, started if need be
};

DeviceProfile profileFor(const Display& display)
{
    const Point screen = display.resolution();
    const bool large = screen.x >= 1920 && screen.y >= 1080;
    return large ? DeviceProfile::forResolution(1920, 1080) : DeviceProfile::forResolution(1280, 720);
}

std::unique_ptr<LocalServer> joinLocalServer()
{
    std::filesystem::path folder;
    try {
        folder = SaveStore::defaultFolder();
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvanek: playing offline: {}\n", error.what());
        return {};
    }
    return std::make_unique<LocalServer>(LocalServer::Setup{
        .url = settings::BACKEND_URL, .folder = folder, .program = programFolder() / "zorvanek-server"});
}

void play(const Options& options)
{
    const Display display(Display::Kind::Desktop);
    const DeviceProfile profile = options.profile ? *options.profile : profileFor(display);
    Window window(display, "Zorvanek", profile.stageSize,
                  options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
    window.setIcon(Bitmap::decode(builtin::icon()));

    // Found or started while the sound starts, once there is a window to play in.
    std::future<std::unique_ptr<LocalServer>> joining;
    if (!options.backend)
        joining = std::async(std::launch::async, joinLocalServer);

    const AudioDevice audio;
    const std::unique_ptr<LocalServer> server = joining.valid() ? joining.get() : nullptr;
    const std::string backend = options.backend ? *options.backend : server ? server->url() : "";
    SaveStore save(options.dataDir.empty() ? SaveStore::defaultFolder()
                                           : std::filesystem::path(options.dataDir));
    HttpClient http;
    ZorvanekTest game(
        {.profile = profile,
         .pixelsPerInch = display.pixelsPerInch(),
         .seed = std::random_device()(),
         .camera = [&window](const DrawList& frame) { return window.renderer().capture(frame); }},
        {.save = save, .http = http, .backendUrl = backend});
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
    program.add_option("--backend", options.backend, "The server for online play")
        ->type_name("URL")
        ->default_str(settings::BACKEND_URL);

    try {
        program.parse(argc, argv);
        play(options);
    } catch (const CLI::Success& request) {
        return program.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvanek: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

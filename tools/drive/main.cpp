/*
 * Reads commands from standard input, a line each, and prints one line of answer for each until
 * the input ends. One driver serves the whole run, so each command finds the game as the last one
 * left it. Without a data folder, the save goes to a scratch folder that is removed at the end.
 */
#include "drive/Commands.h"
#include "drive/Driver.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <iostream>

namespace {

/// Stands in for --data-dir, so that a careless run never touches the developer's own progress.
class ScratchFolder {
public:
    ScratchFolder()
    {
        // `mkdtemp` replaces the six X's within `_path` itself, so `path()` gives the real name
        // afterwards. If this throws, the destructor does not run, and there is no folder to
        // remove.
        if (!mkdtemp(_path.data()))
            throw std::runtime_error("cannot make the folder " + _path);
    }
    // A copy would remove the same folder a second time, and while the other still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        // With an error code `remove_all` reports a failure instead of throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& path() const { return _path; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "zorvanek-drive-XXXXXX";
};

}  // namespace

int main(int argc, char** argv)
{
    using namespace zorvanek::drive;

    Options options;
    CLI::App program("Plays Zorvanek without a window, from commands on standard input; see docs/driver.md.",
                     "zorvanek-drive");
    program.add_option("--resolution", options.resolution, "The screen to lay the game out for")
        ->type_name("WxH")
        ->capture_default_str();
    program.add_option("--data-dir", options.dataDir, "Where the save is kept; without it, nothing is kept");
    program.add_option("--backend", options.backend, "The server's address; without it, there is none");
    program.add_option("--seed", options.seed, "Seeds all of the game's randomness")->capture_default_str();
    program.add_option("--profile", options.profile, "A device profile's name, such as iPad_2 or PC");
    program.add_flag("--services", options.services, "Recording stand-ins for the device's services");
    program.add_option("--player", options.player, "The game platform's player");
    program.add_option("--friend", options.friends, "A friend on the game platform; may be repeated");

    try {
        program.parse(argc, argv);
        // Declared before the driver and so destroyed after it: the folder outlasts the game that
        // saves there, and goes even when an exception ends the run.
        std::optional<ScratchFolder> scratch;
        if (options.dataDir.empty())
            options.dataDir = scratch.emplace().path();
        Driver driver(options);
        // `std::endl` flushes each answer, so a program that waits for it before sending its next
        // command is not left hanging.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << runCommand(driver, line) << std::endl;
    } catch (const CLI::Success& request) {
        // `--help` arrives here as an exception. It derives from `std::exception`, so it has to be
        // caught first, or asking for help would count as a failure.
        return program.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvanek-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

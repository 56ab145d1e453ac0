// Synthesises the game's music and sounds into the folder named on the command line.

#include "Effects.h"
#include "Mp3.h"
#include "Music.h"

#include <fmt/core.h>

#include <array>
#include <future>

namespace {

using namespace zorvanek::audio;

// Names the files by scale and number, from C_1.mp3 to E_8.mp3.
void writeEffects(const std::filesystem::path& folder)
{
    for (const auto& [letter, scale] : {std::pair{'C', Scale::C}, {'D', Scale::D}, {'E', Scale::E}})
        for (int number = 1; number <= NOTES_PER_SCALE; ++number)
            writeMp3(scaleNote(scale, number), folder / fmt::format("{}_{}.mp3", letter, number));
    writeMp3(winSting(), folder / "Win.mp3");
    writeMp3(loseSting(), folder / "Lose.mp3");
}

// The three pieces are composed and encoded on threads of their own while the calling thread makes
// the effects.
void writeEverything(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const auto record = [&](Track (*compose)(), const char* name) {
        // Captures by copy, since `compose` and `name` are gone once record() returns, while the
        // thread may still need them.
        return std::async(std::launch::async, [=] { writeMp3(compose(), folder / name); });
    };
    std::array pieces{record(menuMusic, "zorvanek_menu.mp3"),
                      record(driftingMatchMusic, "zorvanek_in_game_1.mp3"),
                      record(ponderingMatchMusic, "zorvanek_in_game_2.mp3")};
    writeEffects(folder);
    // get() rethrows what went wrong in a thread, so that main() can report it.
    for (auto& piece : pieces)
        piece.get();
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit status 2 means wrong usage, 1 that the work itself failed.
    if (argc != 2) {
        fmt::print(stderr, "usage: zorvanek-audio FOLDER\n");
        return 2;
    }
    try {
        writeEverything(argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvanek-audio: {}\n", error.what());
        return 1;
    }
}

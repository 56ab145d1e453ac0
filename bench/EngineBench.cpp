/*
 * Times frames of an overfull screen, and the loading of the assets at two resolutions. The frame
 * benchmarks wait for the game to show 100% before they add BusyBoard to the stage's root; one
 * then stops at the draw list and the other rasterises too. LoadAssets starts a whole new game in
 * each iteration.
 */
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Display/Clip.h"
#include "Engine/Graphics/TexturePage.h"
#include "Engine/Random.h"
#include "Game/Utils/Widget.h"
#include "Rules/Team.h"
#include "RunningGame.h"

#include <fmt/core.h>

namespace zorvanek::bench {
namespace {

constexpr int COLUMNS = 24;
constexpr int ROWS = 22;
constexpr int TEXTS = 30;

/// A large board on which every cell of four teams is changing, with more texts than any screen has.
class BusyBoard : public Widget {
public:
    BusyBoard()
    {
        const double pitch = stageHeight / static_cast<double>(ROWS);
        for (int index = 0; index < COLUMNS * ROWS; ++index) {
            const auto team = static_cast<Team>(gameRandom().below(4));
            auto& cell =
                add<Clip>(textures(fmt::format("{}_Evolution_2To3_", teamName(team))), animationFramerate);
            // Filled column by column from the ninth column on: index 23 is column 1, row 1, and
            // lands at (9, 1.5) times the pitch.
            cell.centerAt(Point(index / ROWS + 8, index % ROWS + 0.5) * pitch);
            cell.setScale(pitch / texture("Grid").width());
            cell.loop();
        }
        // The heights run evenly from 0.17 to 9.83 tenths, three texts to a tenth.
        for (int line = 0; line < TEXTS; ++line)
            addText(tenths(1, (line + 0.5) / 3), tenths(2, 0.3), fmt::format("Cells created: {}", line),
                    dekar(20));
    }
};

void addBusyBoard(RunningGame& game)
{
    game.wait("100%");
    game.game().stage().root().add<BusyBoard>();
}

void StepAndDrawList528Cells(benchmark::State& state)
{
    RunningGame game;
    addBusyBoard(game);
    game.measureFrames(state);
}
BENCHMARK(StepAndDrawList528Cells)->Unit(benchmark::kMillisecond)->Iterations(300);

void WholeFrame528Cells(benchmark::State& state)
{
    RunningGame game;
    addBusyBoard(game);
    game.measureWholeFrames(state);
}
// Wall-clock time, because the CPU time of this thread would leave out waiting and whatever other
// threads do.
BENCHMARK(WholeFrame528Cells)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

void LoadAssets(benchmark::State& state, const char* resolution)
{
    // Must come before the device is opened, since SDL picks its driver then; the 1 replaces a
    // value that is already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // with no device at all the sounds would not be decoded
    const AudioDevice audio;
    for ([[maybe_unused]] auto iteration : state) {
        RunningGame game({.resolution = resolution});
        game.wait("100%");
        // Read while this iteration's game is still alive and holds its textures.
        state.counters["texture_MiB"] = static_cast<double>(TexturePage::totalBytes()) / (1 << 20);
    }
}
BENCHMARK_CAPTURE(LoadAssets, normal, "1280x720")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LoadAssets, hd, "1920x1080")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zorvanek::bench

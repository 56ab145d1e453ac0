/*
 * Times the step and the draw list of the main menu, without rasterising, at three resolutions;
 * the menu is reached before the timed loop, so loading does not count.
 */
#include "RunningGame.h"

namespace zorvanek::bench {
namespace {

void MainMenuFrame(benchmark::State& state, const char* resolution)
{
    RunningGame game({.resolution = resolution});
    game.reachMenu();
    game.measureFrames(state);
}
BENCHMARK_CAPTURE(MainMenuFrame, phone, "800x480")->Unit(benchmark::kMillisecond)->Iterations(3000);
BENCHMARK_CAPTURE(MainMenuFrame, tablet, "1280x720")->Unit(benchmark::kMillisecond)->Iterations(3000);
BENCHMARK_CAPTURE(MainMenuFrame, hd, "1920x1080")->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace zorvanek::bench

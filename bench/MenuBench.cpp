#include "RunningGame.h"

namespace zorvanek::bench {
namespace {

void MainMenuFrame(benchmark::State& state)
{
    RunningGame game;
    game.reachMenu();
    game.measureFrames(state);
}
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace zorvanek::bench

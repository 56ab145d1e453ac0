#include "Engine/Controls/ScrollContainer.h"
#include "RunningGame.h"

#include <cmath>

namespace zorvanek::bench {
namespace {

/// Whole frames while the list of large maps sweeps from end to end. 33 ms is 30 frames a second.
void ScrollMapList(benchmark::State& state, const char* resolution)
{
    RunningGame game({.resolution = resolution});
    game.save().set("sOnlineNickname", "Bench");
    for (const char* step : {"Multiplayer", "Local Play", "Maps", "View Large Maps", "Chaos"})
        game.tap(step);
    ScrollContainer& list = *game.find<ScrollContainer>();
    list.everyFrame(
        [&list] { list.scrollTo(std::fmod(list.offset() + list.width() / 30, list.maxOffset())); });
    game.measureWholeFrames(state);
}
BENCHMARK_CAPTURE(ScrollMapList, normal, "1280x720")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseRealTime();
BENCHMARK_CAPTURE(ScrollMapList, hd, "1920x1080")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseRealTime();

}  // namespace
}  // namespace zorvanek::bench

#include "Game/Editor/EditorBoard.h"
#include "RunningGame.h"

namespace zorvanek::bench {
namespace {

/// A 1000 Hz mouse reports this often in a frame.
constexpr int MOVES_PER_FRAME = 33;

/// Each frame a stroke paints or erases a row of the large board.
void EditorStroke(benchmark::State& state)
{
    RunningGame game;
    game.reachMenu();
    game.tap("Editor");
    game.tap("Large");
    const Rect board = game.find<EditorBoard>()->stageBounds();
    const Point from = board.center() - Point(board.width * 0.44, 0);
    const Point to = board.center() + Point(board.width * 0.44, 0);
    for ([[maybe_unused]] auto iteration : state) {
        game.touch(0, TouchPhase::Began, from);
        for (int move = 1; move <= MOVES_PER_FRAME; ++move)
            game.touch(0, TouchPhase::Moved, from + (to - from) * move / MOVES_PER_FRAME);
        game.touch(0, TouchPhase::Ended, to);
        game.frameBeforeRasterising();
    }
}
BENCHMARK(EditorStroke)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
}  // namespace zorvanek::bench

/*
 * Measures what one C-Cell costs when it sets off a large board, first in the rules alone and then
 * in the running view. Both benchmarks play SWEEP on the board of sweptMap, so their numbers
 * describe the same move. The first plays it on a fresh copy of the board in each iteration; the
 * second shows the match again, starts the move and times frame after frame until the view has
 * finished it.
 */
#include "Allocations.h"
#include "Game/Core/MatchView.h"
#include "RunningGame.h"
#include "drive/MatchPlay.h"

#include <algorithm>
#include <chrono>

namespace zorvanek::bench {
namespace {

// Column 12, row 11, in the column-by-column index that sweptMap fills by.
constexpr Move SWEEP{CellType::C, 12 * rowsOf(MapSize::Large) + 11};

/// A large map on which one C-Cell changes every square: a lattice of B-Cells with empty squares between.
MapLayout sweptMap()
{
    MapLayout layout(MapSize::Large);
    for (int column = 1; column < layout.columns() - 1; ++column) {
        for (int row = 1; row < layout.rows() - 1; ++row) {
            // Inside the border only an odd column with an even row stays empty: (3, 4) does,
            // while (3, 5) and (4, 4) are filled. The owner changes every six diagonals, so (12,
            // 11) gets TEAMS[23 / 6 % 4], which is TEAMS[3].
            if (column % 2 == 0 || row % 2 == 1)
                layout.set(column * layout.rows() + row,
                           teamCode(TEAMS[(column + row) / 6 % 4], CellState::B));
        }
    }
    return layout;
}

void chainSweepsALargeBoard(benchmark::State& state)
{
    const Board start = sweptMap().board();
    // Read after the start board is built, so that making the map stays out of the count.
    const std::uint64_t allocations = allocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        Board board = start;
        playMove(board, SWEEP, Team::Red);
        benchmark::DoNotOptimize(board);
    }
    state.counters["allocations"] = static_cast<double>(allocationCount() - allocations);
}
BENCHMARK(chainSweepsALargeBoard)->Unit(benchmark::kMicrosecond);

/// Shows the sweep again and again, and reports the frame whose best time is the worst: the busiest one,
/// without what other programs took from it.
void busiestFrameOfTheSweep(benchmark::State& state, void (RunningGame::*frame)())
{
    RunningGame game;
    drive::startMatch(game, {.seats = {{Team::Red}}, .corners = {Corner::TopLeft}, .layout = sweptMap()});
    MatchView& view = drive::openMatch(game);
    std::vector<double> best;
    for ([[maybe_unused]] auto iteration : state) {
        view.show(view.match());
        view.playMove(SWEEP, [] {});
        for (std::size_t index = 0; view.moveUnderway(); ++index) {
            const auto start = std::chrono::steady_clock::now();
            (game.*frame)();
            const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
            // A frame index reached for the first time enters with its own time, not with zero,
            // which would win every minimum. Times of 9, 7 and 12 ms for one index leave 7.
            best.resize(std::max(best.size(), index + 1), time.count());
            best[index] = std::min(best[index], time.count());
        }
    }
    state.counters["frames"] = static_cast<double>(best.size());
    state.counters["busiest_ms"] = std::ranges::max(best);
}
BENCHMARK_CAPTURE(busiestFrameOfTheSweep, beforeRasterising, &RunningGame::frameBeforeRasterising)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(busiestFrameOfTheSweep, rasterised, &RunningGame::wholeFrame)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvanek::bench

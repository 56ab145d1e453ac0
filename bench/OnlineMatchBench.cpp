#include "Game/BackendConnect/Playable.h"
#include "Game/OnlinePlay/Match/OnlineMatch.h"
#include "Support/Boards.h"

#include <benchmark/benchmark.h>

namespace zorvanek::bench {
namespace {

/// What opening a long game on a large map costs before anything is shown.
void replayStoredTurns(benchmark::State& state)
{
    constexpr int TURNS = 400;
    const MapLayout layout(MapSize::Large);
    std::mt19937 random(1);
    GameEntity game{.numOfPlayers = OnlineMatch::SEATS};
    for (OnlineMatch online(layout, game); game.currentTurnNumber < TURNS;) {
        const Move move = test::randomMove(random, online.match());
        OnlineMatch next = online;
        next.playTurn(move);
        // Leave a square for each turn still to come.
        const auto empty = std::ranges::count(next.match().board(), CellState::Empty, &Square::state);
        if (next.over() || empty < TURNS - game.currentTurnNumber)
            continue;
        online = std::move(next);
        game.takeTurn(static_cast<int>(move.type), move.location);
    }

    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(OnlineMatch(layout, game).turnCount());
}

BENCHMARK(replayStoredTurns)->Unit(benchmark::kMillisecond);

/// Anybody may write a game's turns: a log of nothing but passes, as long as the game still opens.
void replayStoredPasses(benchmark::State& state)
{
    constexpr int PASSES = MAX_ONLINE_TURNS;
    const MapLayout layout(MapSize::Large);
    GameEntity game{.numOfPlayers = OnlineMatch::SEATS};
    for (int turn = 0; turn < PASSES; ++turn)
        game.takeTurn(0, NOT_FOUND);

    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(OnlineMatch(layout, game).turnCount());
}

BENCHMARK(replayStoredPasses)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvanek::bench

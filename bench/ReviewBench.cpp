/*
 * Times how long the review pages of a long match take to build and draw, at two resolutions.
 * longMatch plays one match before the clock starts, and buildReview makes a summary of it in each
 * iteration, hands that to the given build function, draws one frame and disposes of the page. The
 * two benchmarks differ only in the page that their function adds.
 */
#include "Game/Core/PostGame/PostGame.h"
#include "Game/Core/PostGame/TurnGraph.h"
#include "RunningGame.h"
#include "Support/Boards.h"

namespace zorvanek::bench {
namespace {

/// Four seats and 400 turns on a large board.
Match longMatch()
{
    constexpr int TURNS = 400;
    // A fixed seed, so that each run reviews the same match.
    std::mt19937 random(1);
    Match match({.layout = MapLayout(MapSize::Large),
                 .seats = {{Team::Green}, {Team::Red}, {Team::Blue}, {Team::Yellow}}});
    while (std::ssize(match.turnList()) < TURNS) {
        // The move is tried on a copy. One that would finish the match is dropped for a skipped
        // turn, so no move ends it before the turns are reached.
        Match next = match;
        next.playTurn(test::randomMove(random, match));
        if (next.result())
            match.skipTurn();
        else
            match = std::move(next);
    }
    match.forfeit();
    return match;
}

/// From the finished match to a draw list, for which every text and shape is rasterised.
template <class Build>
void buildReview(benchmark::State& state, const char* resolution, Build build)
{
    const Match match = longMatch();
    RunningGame game({.resolution = resolution});
    game.save().set("sOnlineNickname", std::string("Bench"));
    game.wait("Single Player");
    for ([[maybe_unused]] auto iteration : state) {
        Node& page = build(game.game().stage().root(), localSummary(match, "Open Water", 40));
        // Sets the page to full alpha for the one frame that it is drawn.
        page.setAlpha(1);
        game.frameBeforeRasterising();
        // Without this the pages would pile up under the root, and each iteration would draw the
        // earlier ones too.
        page.dispose();
    }
}

void buildPostGame(benchmark::State& state, const char* resolution)
{
    buildReview(state, resolution, [](Node& parent, MatchSummary summary) -> Node& {
        return parent.add<PostGame>(std::move(summary), PostGameActions{});
    });
}

void buildTurnGraph(benchmark::State& state, const char* resolution)
{
    buildReview(state, resolution, [](Node& parent, const MatchSummary& summary) -> Node& {
        return parent.add<TurnGraph>(summary);
    });
}

BENCHMARK_CAPTURE(buildPostGame, tablet, "1280x720")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildPostGame, hd, "1920x1080")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildTurnGraph, tablet, "1280x720")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildTurnGraph, hd, "1920x1080")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvanek::bench

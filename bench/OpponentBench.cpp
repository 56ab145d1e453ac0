/*
 * Measures the computer opponents in two ways: the time of one Hard evaluation, and how often each
 * contender beats the others. Both rest on Duel, which plays a seeded match between two seats and
 * asks either an AI or a random generator for each move. HardEvaluation plays its games out before
 * the clock starts and times only positions taken from them, while WinRate times whole games and
 * reports the results as counters.
 */
#include "Engine/Random.h"
#include "Game/ArtificialIntelligence/AI.h"
#include "Game/Maps/MapInfo.h"
#include "Rules/Match.h"

#include <benchmark/benchmark.h>

namespace zorvanek::bench {
namespace {

/// A difficulty, or none for a player who makes any legal move.
using Contender = std::optional<Difficulty>;

// The order matters: WinRate pits each entry against those before it.
const std::array<std::pair<const char*, Contender>, 5> CONTENDERS{{{"Random", std::nullopt},
                                                                   {"Skirmish", Difficulty::Skirmish},
                                                                   {"Easy", Difficulty::Easy},
                                                                   {"Medium", Difficulty::Medium},
                                                                   {"Hard", Difficulty::Hard}}};

/// Two contenders at one board.
class Duel {
public:
    // One seed feeds both the match and the random moves. A contender without a difficulty leaves
    // its seat's AI empty, which is how playTurn knows to make a random move.
    Duel(const Map& map, std::array<Contender, 2> contenders, std::uint32_t seed)
        : _match({.layout = map.layout, .seats = {{Team::Green, true}, {Team::Red, true}}, .seed = seed}),
          _random(seed)
    {
        for (std::size_t seat = 0; seat < contenders.size(); ++seat) {
            if (contenders[seat])
                _opponents[seat].emplace(AISettings{*contenders[seat]}, _match.seats(), _match.position());
        }
    }

    const Match& match() const { return _match; }

    void playTurn()
    {
        std::optional<AI>& opponent = _opponents[_match.currentPlayerNum()];
        // The AI keeps a board of its own, so it has to be given the current position before it
        // chooses.
        if (opponent)
            opponent->copyBoard(_match.position());
        _match.playTurn(opponent ? opponent->chooseMove().value() : anyLegalMove());
    }

    void playOut()
    {
        while (!_match.result())
            playTurn();
    }

private:
    Move anyLegalMove()
    {
        // Draws a type and a square until the pair is legal, which gives every legal move the same
        // chance. It ends only if there is a legal move, so the match must not be over.
        Move move;
        do
            move = {CELL_TYPES[_random.below(CELL_TYPES.size())], _random.below(_match.board().size())};
        while (!_match.isLegal(move));
        return move;
    }

    Match _match;
    Random _random;
    std::array<std::optional<AI>, 2> _opponents;
};

/// One Hard evaluation, half way through a game on each of the large maps in turn.
void HardEvaluation(benchmark::State& state)
{
    std::vector<std::pair<AI, Position>> midGames;
    for (const Map& map : MapInfo::maps(MapSize::Large)) {
        Duel duel(map, {Difficulty::Hard, Difficulty::Hard}, 1);
        duel.playOut();
        const std::vector<Position>& log = duel.match().playLog();
        // The middle of the log: of 61 positions, the one at index 30.
        midGames.emplace_back(AI({Difficulty::Hard}, duel.match().seats(), log.front()), log[log.size() / 2]);
    }
    std::size_t next = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // Goes round the maps, one per iteration; the copying of the position is timed with the
        // evaluation.
        auto& [opponent, position] = midGames[next++ % midGames.size()];
        opponent.copyBoard(position);
        benchmark::DoNotOptimize(opponent.evaluation());
    }
}
BENCHMARK(HardEvaluation)->Unit(benchmark::kMicrosecond);

/// Seeded games over all the built-in maps, the two contenders taking turns to begin.
void WinRate(benchmark::State& state, Contender first, Contender second)
{
    constexpr int GAMES = 200;
    int won = 0;
    int tied = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        for (int game = 0; game < GAMES; ++game) {
            // Games 2k and 2k + 1 share a map and differ in who sits first. Game 7 is the second
            // of pair 3: the first contender takes seat 1, and the seed is 7.
            const std::vector<Map>& maps = MapInfo::maps(MAP_SIZES[game / 2 % MAP_SIZES.size()]);
            const int seat = game % 2;
            Duel duel(maps[game / 2 % maps.size()],
                      seat == 0 ? std::array{first, second} : std::array{second, first}, game);
            duel.playOut();
            const std::vector<int>& winners = duel.match().result()->winners;
            tied += winners.size() > 1;
            // Counts only a sole win of the first contender's seat; winners {0, 1} add to the ties
            // instead.
            won += winners == std::vector{seat};
        }
    }
    // The sums are not reset between iterations, so dividing by GAMES relies on the single
    // iteration set at registration.
    state.counters["won%"] = 100.0 * won / GAMES;
    state.counters["tied%"] = 100.0 * tied / GAMES;
}

// Runs during static initialisation, before main can start the benchmarks. Five contenders give
// ten pairs, with names such as WinRate/Hard_vs_Easy.
[[maybe_unused]] const bool winRatesRegistered = [] {
    for (std::size_t first = 1; first < CONTENDERS.size(); ++first) {
        for (std::size_t second = 0; second < first; ++second) {
            const std::string name =
                std::string("WinRate/") + CONTENDERS[first].first + "_vs_" + CONTENDERS[second].first;
            benchmark::RegisterBenchmark(name.c_str(), WinRate, CONTENDERS[first].second,
                                         CONTENDERS[second].second)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace zorvanek::bench

// Whether playing leaves anything behind. The backdrop's colour layers come and go on their own, so its nodes
// are not counted.

#include "Engine/Controls/ScrollContainer.h"
#include "Engine/Graphics/TexturePage.h"
#include "Game/BackendConnect/EntityManager.h"
#include "Game/BackendConnect/StoredRecords.h"
#include "Game/Core/Local/GameManager.h"
#include "Game/Maps/MapManager.h"
#include "Game/bg/BackgroundManager.h"
#include "RunningGame.h"
#include "drive/MatchPlay.h"

#include <malloc.h>

namespace zorvanek::bench {
namespace {

constexpr const char* PHONE = "800x480";
constexpr const char* TABLET = "1280x720";
constexpr const char* OPTIONS = "Zorvanek_BTN_Options";
constexpr const char* HELP = "Zorvanek_BTN_Help";
constexpr const char* CLOSE = "Zorvanek_BTN_X";
constexpr const char* BACK = "Zorvanek_BTN_Back";

std::size_t nodesIn(const Node& node)
{
    std::size_t count = 1;
    for (const auto& child : node.children())
        count += nodesIn(*child);
    return count;
}

struct Held {
    explicit Held(RunningGame& game)
        : nodes(static_cast<double>(Node::liveCount() - nodesIn(*game.find<BackgroundManager>())))
    {}

    double nodes;
    double textureBytes = static_cast<double>(TexturePage::totalBytes());
    double heapBytes = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
};

/// Repeats something that ends where it began, after `warmUps` rounds that fill the caches. No node and no
/// texture may be gained; the heap moves a little either way.
void measureGain(benchmark::State& state, RunningGame& game, int warmUps, const std::function<void()>& round)
{
    for (int each = 0; each < warmUps; ++each)
        round();
    const Held before(game);
    for ([[maybe_unused]] auto iteration : state)
        round();
    const Held after(game);
    state.counters["nodes_gained"] = after.nodes - before.nodes;
    state.counters["texture_bytes_gained"] = after.textureBytes - before.textureBytes;
    state.counters["heap_bytes_gained"] = after.heapBytes - before.heapBytes;
    state.counters["heap_bytes"] = after.heapBytes;
}

void tapThrough(RunningGame& game, std::initializer_list<const char*> buttons)
{
    for (const char* button : buttons) {
        game.tap(button);
        game.frameBeforeRasterising();  // texts get their textures when they are first drawn
    }
}

/// Whole matches between two to four computers, on every map in turn, each with its statistics.
void PlayMatchAfterMatch(benchmark::State& state)
{
    constexpr int MAPS = MapManager::END_LARGE_INDEX + 1;
    constexpr int LONGEST_MATCH_IN_SECONDS = 36'000;
    const MapManager maps;
    RunningGame game({.resolution = PHONE});
    game.reachMenu();
    int played = 0;
    measureGain(state, game, MAPS, [&] {
        const Map& map = *maps.getMap(played % MAPS);
        MatchConfig config{.layout = map.layout, .mapName = map.name};
        for (int seat = 0; seat < 2 + played % 3; ++seat) {
            config.seats.push_back({static_cast<Team>(seat), /*computer=*/true});
            config.corners.push_back(static_cast<Corner>(seat));
        }
        ++played;

        const GameManager& match = drive::startMatch(game, config);
        for (int second = 0; second < LONGEST_MATCH_IN_SECONDS && !match.success(); ++second) {
            game.frames(FRAMES_PER_SECOND - 1);
            game.frameBeforeRasterising();
        }
        tapThrough(game, {"View Stats", "Game Overview", "Graph", "Leave Game"});
    });
}
BENCHMARK(PlayMatchAfterMatch)->Unit(benchmark::kMillisecond)->Iterations(100);

/// Through every screen that needs no server, and back to the menu: on a phone, and where screens fade.
void OpenAndCloseEveryScreen(benchmark::State& state, const char* resolution)
{
    RunningGame game({.resolution = resolution});
    game.reachMenu();
    measureGain(state, game, 1, [&] {
        tapThrough(game, {OPTIONS, "Credits", CLOSE});
        tapThrough(game, {"Zorvanek_BTN_Achivements", CLOSE});
        tapThrough(game, {"Multiplayer", "Online Play", "OK", "Local Play", BACK});
        tapThrough(game, {"Editor", BACK});
        tapThrough(game, {"Single Player", "1", "Start", CLOSE, "Campaign", BACK});
        tapThrough(game, {"Multiplayer", "Local Play", "Add Player 1", "Maps", "Summary", "START GAME",
                          OPTIONS, CLOSE, HELP, CLOSE, CLOSE, "Yes", "View Stats", "Graph", "Leave Game"});
    });
}
BENCHMARK_CAPTURE(OpenAndCloseEveryScreen, phone, PHONE)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(OpenAndCloseEveryScreen, tablet, TABLET)->Unit(benchmark::kMillisecond)->Iterations(100);

/// The same for the online screens, with the real server. The desktop profile has friends to invite.
class OnlineTour : test::StoredRecords {
public:
    OnlineTour()
    {
        _game.reachMenu();
        _game.frames(FRAMES_PER_SECOND);
        store(PlayerEntity{.id = RIVAL, .nickname = RIVAL});
    }

    RunningGame& game() { return _game; }

    void operator()()
    {
        const std::string league = leagueForScore(++_rounds % 2 == 0 ? 0 : HIGH_RATING);
        edit<PlayerEntity>(online().identity().id, [&](PlayerEntity& player) {
            player.league2Player = league;
            player.division2Player = 0;
        });
        tapThrough(_game, {"Multiplayer", "Online Play"});
        _game.wait("Profile");
        if (_game.shows(CLOSE))
            tapThrough(_game, {CLOSE});  // the news of the league
        tapThrough(_game, {"Ranked Play", "View Ladder", CLOSE});
        tapThrough(_game,
                   {"Custom Play", "Invite Friends", "Invite Player 2", CLOSE, "Maps", "Summary", BACK});

        tapThrough(_game, {"Random Match", OPTIONS, CLOSE, HELP, CLOSE});
        edit<GameEntity>(online().currentGame().id, [](GameEntity& game) {
            game.addPlayer(RIVAL, RIVAL);
            game.status = GAME_STATUS_BEGUN;
        });
        tapThrough(_game, {CLOSE, "Back to Game List"});
        showGameCard();
        tapThrough(_game, {"- Your Turn -", "Enter Game"});
        tapThrough(_game, {CLOSE, "Surrender", "Yes", "View Stats", "Graph", "Leave Game"});

        tapThrough(_game, {"Multiplayer", "Online Play", "Custom Play"});
        showGameCard();
        tapThrough(_game, {"- Game Over -", "Remove Game", "Yes"});
        _game.waitUntilGone("- Game Over -");
        tapThrough(_game, {BACK});
    }

private:
    static constexpr const char* RIVAL = "Rival";
    static constexpr int HIGH_RATING = 3000;

    static const EntityManager& online() { return *MainStatics::entityManager; }

    /// On a phone the game's card stands behind the two new-game cards.
    void showGameCard()
    {
        _game.wait("Random Match");
        const auto* list = _game.find<ScrollContainer>();
        _game.drag(StageMetrics::tenths(7, 4), StageMetrics::tenths(2, 4), 30);
        _game.runUntil([list] { return !list->sliding(); }, "the list to rest");
    }

    RunningGame _game{{.resolution = PHONE, .backend = server.url(), .profile = "PC"}};
    int _rounds = 0;
};

void OpenAndCloseEveryOnlineScreen(benchmark::State& state)
{
    OnlineTour tour;
    measureGain(state, tour.game(), 2, std::ref(tour));
}
BENCHMARK(OpenAndCloseEveryOnlineScreen)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace zorvanek::bench

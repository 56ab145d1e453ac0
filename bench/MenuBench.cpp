#include "Engine/Graphics/TexturePage.h"
#include "RunningGame.h"

namespace zorvanek::bench {
namespace {

constexpr const char* OPTIONS = "Zorvanek_BTN_Options";
constexpr const char* CLOSE = "Zorvanek_BTN_X";
constexpr const char* BACK = "Zorvanek_BTN_Back";

void reachMenu(RunningGame& game)
{
    game.save().set("sOnlineNickname", "Bench");
    game.save().set("hasPlayedZorvanekBefore", true);
    game.wait("Title_Symbol");
    game.waitUntilGone("Welcome Back");
}

void MainMenuFrame(benchmark::State& state)
{
    RunningGame game;
    reachMenu(game);
    game.measureFrames(state);
}
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

/// Through every screen that needs no server, and back to the menu.
void tour(RunningGame& game)
{
    const std::vector<std::vector<const char*>> visits{
        {OPTIONS, "Credits", CLOSE},
        {"Zorvanek_BTN_Achivements", CLOSE},
        {"Multiplayer", "Online Play", "OK", "Local Play", BACK},
        {"Editor", BACK},
        {"Single Player", BACK},
        {"Multiplayer", "Local Play", "Add Player 1", "Maps", "Summary", "START GAME", OPTIONS, CLOSE,
         "Zorvanek_BTN_Help", CLOSE, CLOSE, "Yes", "View Stats", "Graph", "Leave Game"},
    };
    for (const auto& buttons : visits)
        for (const char* button : buttons) {
            game.tap(button);
            game.frameBeforeRasterising();  // texts get their textures when they are first drawn
        }
}

/// Both counters must stay at 0. On a phone, because elsewhere the backdrop's layers come and go.
void OpenAndCloseEveryScreen(benchmark::State& state)
{
    RunningGame game({.resolution = "800x480"});
    reachMenu(game);
    tour(game);
    const auto nodes = static_cast<double>(Node::liveCount());
    const auto textureBytes = static_cast<double>(TexturePage::totalBytes());
    for ([[maybe_unused]] auto iteration : state)
        tour(game);
    state.counters["nodes_gained"] = static_cast<double>(Node::liveCount()) - nodes;
    state.counters["texture_bytes_gained"] = static_cast<double>(TexturePage::totalBytes()) - textureBytes;
}
BENCHMARK(OpenAndCloseEveryScreen)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace zorvanek::bench

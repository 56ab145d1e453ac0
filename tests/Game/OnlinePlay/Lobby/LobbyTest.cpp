/*
 * Carries out the steps that the lobby tests share: seeding records in the store, walking the
 * menus to the hub and reading back what the stage shows. openHub is signIn followed by reopenHub,
 * so the saved identity is in place before the menu is reached. Changes of screen end with a run
 * of frames, so that callers can tap and read at once.
 */
#include "Game/OnlinePlay/Lobby/LobbyTest.h"

#include "Engine/Controls/ScrollContainer.h"
#include "Game/OnlinePlay/Lobby/OnlinePlay.h"
#include "Game/OnlinePlay/Match/OnlineGameManager.h"
#include "Game/UI/Menu/MainMenu.h"

namespace zorvanek::test {
namespace {

constexpr int FADE_FRAMES = 20;

// Walks depth first, parent before children, which fixes the order that callers compare against.
void collectTexts(const Node& node, const testing::Matcher<std::string>& wanted,
                  std::vector<std::string>& texts)
{
    // A hidden node hides its whole subtree, so visible children of a hidden parent are left out
    // too.
    if (!node.visible())
        return;
    if (const auto* field = dynamic_cast<const TextField*>(&node); field && wanted.Matches(field->text()))
        texts.push_back(field->text());
    for (const auto& child : node.children())
        collectTexts(*child, wanted, texts);
}

}  // namespace

void LobbyTest::signIn(drive::Options options, const std::string& nickname)
{
    // A test that names its own backend keeps it. Otherwise the fixture's server is used.
    if (options.backend.empty())
        options.backend = server.url();
    options.services = true;
    SaveStore& save = launch(std::move(options)).save();
    // The save gets ME as its id whatever player the options name. Only the nickname follows the
    // caller.
    save.set("sOnlineID", ME);
    save.set("sOnlineNickname", nickname);
    save.set("AppOpens", 10);  // past the rating prompt
    reachMenu();
}

void LobbyTest::openHub(drive::Options options, const std::string& nickname)
{
    signIn(std::move(options), nickname);
    reopenHub();
}

void LobbyTest::reopenHub()
{
    game().tap("Multiplayer");
    game().tap("Online Play");
    game().wait("victories");
    game().frames(FADE_FRAMES);
}

void LobbyTest::openTab(std::string_view tab)
{
    game().tap(tab);
    game().frames(FADE_FRAMES);
}

GameEntity LobbyTest::gameOf(const std::string& id, const Texts& players, int turns, bool ranked)
{
    GameEntity game{.id = id, .numOfPlayers = 2, .ranked = ranked};
    // The lists for scores, leagues and ranks grow with the players, so that one index fits them
    // all.
    for (const std::string& player : players) {
        game.addPlayer(player, player);
        game.playerScores.push_back(INITIAL_SCORE);
        if (ranked) {
            game.playerLeagues.emplace_back();
            game.playerRanks.push_back(NOT_FOUND);
        }
    }
    // The moves land on 47, 75, 103 and so on, so no two share a location.
    for (int turn = 0; turn < turns; ++turn)
        game.takeTurn(0, 47 + 28 * turn);
    return game;
}

void LobbyTest::list(const GameEntity& game)
{
    store(game);
    store(GamePlayerEntity{"link-" + game.id, game.id, ME});
}

void LobbyTest::invite(const GameEntity& game)
{
    store(game);
    store(InviteEntity{.id = "invite-" + game.id, .gameID = game.id, .invitedID = ME});
}

LobbyTest::Texts LobbyTest::textsLike(const std::string& pattern)
{
    Texts texts;
    collectTexts(game().game().stage().root(), testing::MatchesRegex(pattern), texts);
    return texts;
}

void LobbyTest::scrollOneCard()
{
    const auto* row = game().find<ScrollContainer>();
    game().drag(StageMetrics::tenths(7, 4), StageMetrics::tenths(2.5, 4), 30);
    // The row slides on after the drag ends, and a tap or drag before it rests would miss its
    // card.
    game().runUntil([row] { return !row->sliding(); }, "the list to rest");
}

std::string LobbyTest::openedGame()
{
    // Match and hub can exist side by side for a while, so both conditions are awaited before the
    // menu is looked for.
    game().runUntil([this] { return game().find<OnlineGameManager>() && !game().find<OnlinePlay>(); },
                    "the match");
    game().frames(FADE_FRAMES);
    EXPECT_FALSE(game().find<MainMenu>());
    EXPECT_FALSE(game().shows("Loading Game Data"));
    return MainStatics::entityManager->currentGame().id;
}

void LobbyTest::acknowledgeLostConnection()
{
    game().wait(CONNECTION_LOST);
    // Outlasts the hub's own load timeout, which would by then have had its chance to open a
    // second window.
    game().frames(OnlinePlay::LOAD_TIMEOUT + FADE_FRAMES);
    EXPECT_THAT(textsLike("Internet connection lost.*"), testing::SizeIs(1));
    EXPECT_FALSE(game().find<MainMenu>());
    game().tap("OK");
    game().frames(2 * FADE_FRAMES);
    EXPECT_THAT(textsLike("Single Player"), testing::SizeIs(1));
    EXPECT_FALSE(game().find<OnlinePlay>());
}

std::ptrdiff_t LobbyTest::calls(const std::string& call)
{
    return std::ranges::count(game().services().calls, call);
}

}  // namespace zorvanek::test

/*
 * Scripts purposeful trips through the game for the monkey, each aimed at screens that are hard to
 * reach by chance. The table in errands() pairs every script with a name, the types it is meant to
 * bring up and sometimes a device. A script steers by taps and waits, and the checks here throw
 * Sidetracked when the game is not where the script needs it. Local matches go through startMatch
 * and leaveMenu, which open the match directly from the main menu. Online scripts first make sure
 * of a login with getOnline and use Outside to act for the server and the opponent.
 */
#include "Game/Monkey/Errands.h"

#include "Game/BackendConnect/EntityManager.h"
#include "Game/Campaign/CampaignProgress.h"
#include "Game/Core/MatchConfig.h"
#include "Game/Core/MatchLimits.h"
#include "Game/Core/MatchView.h"
#include "Game/Main.h"
#include "Game/Monkey/HostileNames.h"
#include "Game/Monkey/Monkey.h"
#include "Support/Boards.h"

namespace zorvanek::test {
namespace {

constexpr const char* OPTIONS = "Zorvanek_BTN_Options";
constexpr const char* CLOSE = "Zorvanek_BTN_X";
constexpr int START_UP_IN_FRAMES = 900;
/// Longer than an online match takes to poll.
constexpr int POLL_IN_FRAMES = 700;

// The start and the menu

void startAgain(Monkey& monkey)
{
    // Up to 29 steps of romping first let the restart catch the game in varying states.
    monkey.romp(monkey.chance().below(30));
    monkey.restart();
    monkey.game().save().set("AppOpens", 2);  // the start that asks for a rating
    monkey.romp(monkey.chance().below(5));
    monkey.waitFor("MainMenu", START_UP_IN_FRAMES);
}

void startAsNewPlayer(Monkey& monkey)
{
    monkey.becomeSomebodyElse();
    monkey.waitFor("MainMenu", START_UP_IN_FRAMES);
    Stage::current().enterText(hostileName(monkey.chance()));
}

void visitOptions(Monkey& monkey)
{
    monkey.tap({OPTIONS, "Credits"});
}

void visitAchievements(Monkey& monkey)
{
    monkey.tap({"Zorvanek_BTN_Achivements"});
}

void leaveMenu(Monkey& monkey, const std::function<void(Main&)>& open)
{
    // The description must be exactly the main menu and nothing else. A window above the menu
    // would add to the text, and the errand gives up instead of opening a screen beneath it.
    auto* menu = monkey.game().find<MainMenu>();
    if (!menu || Watch::describe(monkey.game().game().main(), "") != "MainMenu\n")
        throw Sidetracked();
    // Calls Main directly, without a button, so the menu has to be told to fade out afterwards.
    open(monkey.game().game().main());
    menu->startFadeOut();
}

void practise(Monkey& monkey)
{
    leaveMenu(monkey, &Main::openTutorial);
    monkey.waitFor("TutorialText");
}

// The editor

void saveMap(Monkey& monkey, const std::string& name)
{
    monkey.tap({"Save"});
    monkey.waitFor("SaveScreen");
    Stage& stage = Stage::current();
    // Selecting everything first makes the typed name replace what the field already holds.
    stage.pressKey(Key::SelectAll);
    stage.enterText(name);
    stage.pressKey(Key::Enter);
}

void editMaps(Monkey& monkey)
{
    monkey.tap({"Editor"});
    // Each stroke picks from the palette before touching the board, so that there is something to
    // draw with.
    for (int stroke = 0; stroke < 4; ++stroke) {
        monkey.tapInside("EditorPalette");
        monkey.tapInside("EditorBoard");
    }
    // Answering No takes the way through the reset question and keeps the strokes for saving.
    monkey.tap({"Reset", "No"});
    const std::string name = hostileName(monkey.chance());
    // The same name is saved twice, so that the second round runs into the map from the first.
    for (int time = 0; time < 2; ++time) {
        saveMap(monkey, name);
        monkey.frames(40);
        // What follows a save depends on the maps already stored, so the screens are asked for
        // rather than awaited. A choice of slot leads on to the overwrite question, which can also
        // come up without it.
        if (monkey.isOpen("MapSlotScreen")) {
            monkey.tapInside("SaveSlot");
            monkey.tap({"Ok"});
            monkey.waitFor("OverwriteScreen");
        }
        if (monkey.isOpen("OverwriteScreen"))
            monkey.tap({"Yes"});
        monkey.tap({"Ok"});
    }
    monkey.tap({"Load"});
}

// Local matches

void playUntil(Monkey& monkey, const std::string& type, int moves)
{
    // The screen is looked for before each move. With a limit of 10, ten moves are played, and if
    // the screen is still missing on the eleventh look the errand is given up; so it is once the
    // match view has gone.
    for (int move = 0; !monkey.isOpen(type); ++move) {
        if (move == moves || !monkey.isOpen("MatchView"))
            throw Sidetracked();
        monkey.playMove();
    }
}

void review(Monkey& monkey)
{
    monkey.tap({"View Stats", "Game Overview", "Graph", "View Replay"});
    monkey.waitFor("Replay");
}

void setUpMatch(Monkey& monkey)
{
    monkey.tap({"Multiplayer", "Local Play", "Add Player 1", "Add Player 2", "Maps"});
    monkey.tapInside("MapPreview");
    monkey.tap({"Summary", "Adv. Options"});
    monkey.tapInside("Slider");
    monkey.tap({"Ok", "START GAME"});
}

void startMatch(Monkey& monkey, MatchConfig config)
{
    // The configuration is taken by value because it is completed here. Seat 0 gets corner 0, seat
    // 1 corner 1 and so on, so there may be no more seats than corners.
    for (std::size_t seat = 0; seat < config.seats.size(); ++seat)
        config.corners.push_back(static_cast<Corner>(seat));
    config.mapName = hostileName(monkey.chance());
    monkey.game().save().set("hasPlayedZorvanekBefore", true);
    // Capturing by reference is enough, as leaveMenu calls the function before it returns.
    leaveMenu(monkey, [&](Main& main) { main.initGameManager(config); });
    // Waits in steps of ten frames for the title to disappear, at most 900 frames, and then goes
    // on either way.
    for (int frame = 0; frame < START_UP_IN_FRAMES && monkey.isOpen("LevelTitle"); frame += 10)
        monkey.frames(10);
}

void liftLimits(Monkey& monkey)
{
    // The limits are written to the save, so callers do this before startMatch. Otherwise a clock
    // could run out while an errand looks at windows or waits for a capture.
    for (const MatchLimit& limit : {GAME_LENGTH, TURN_LENGTH})
        limit.write(monkey.game().save(), limit.unlimited);
}

/// Anything that the editor and the setup could come up with.
void playAnyMatch(Monkey& monkey)
{
    Chance& chance = monkey.chance();
    MatchConfig config{.layout = randomLayout(chance, chance.among(MAP_SIZES), chance.oneIn(2))};
    std::array teams{Team::Green, Team::Red, Team::Blue, Team::Yellow};
    // Shuffling and then taking the first one to four gives random teams without a duplicate.
    std::ranges::shuffle(teams, chance);
    for (const Team team : std::span(teams).first(1 + chance.below(teams.size())))
        config.seats.push_back({team, chance.oneIn(3)});
    // Each mode is drawn on its own, so none, one or several can be combined.
    for (const char* mode : {"Infection", "Lightning", "MovingCaptureZone"})
        if (chance.oneIn(3))
            config.modes.emplace_back(mode);
    startMatch(monkey, std::move(config));
    for (int moves = chance.below(30); moves > 0; --moves)
        monkey.playMove();
}

void openMatchWindows(Monkey& monkey)
{
    liftLimits(monkey);
    startMatch(monkey, {.seats = {{Team::Green}, {Team::Red}}, .layout = layoutOf({"....", ".b..", "...."})});
    if (auto* view = monkey.game().find<MatchView>()) {
        monkey.game().tap(view->stagePositionOf(at(1, 1)));  // an A-Cell may not go there
        monkey.waitFor("TipWindow");
    }
    monkey.tap({OPTIONS, CLOSE, "Zorvanek_BTN_Help"});
    monkey.romp(10);
    monkey.tap({CLOSE, CLOSE});
}

void winAndReview(Monkey& monkey)
{
    // The small board keeps the match short; 60 moves is where the errand stops hoping for a
    // victory.
    startMatch(monkey, {.seats = {{Team::Green}, {Team::Red}}, .layout = layoutOf({"a..", ".1.", "..A"})});
    playUntil(monkey, "VictoryScreen", 60);
    review(monkey);
}

void awaitCapture(Monkey& monkey)
{
    liftLimits(monkey);
    // One capture point and a single seat, so no opponent disturbs the wait for the capture.
    MapLayout layout(MapSize::Small);
    layout.set(at(3, 3), MapCode::CapturePoint);
    startMatch(monkey, {.seats = {{Team::Green}}, .layout = layout});
    playUntil(monkey, "CaptureZoneScreen", 30);
}

void loseLevel(Monkey& monkey)
{
    // The board of two by four squares is so cramped that the defeat is expected within ten moves.
    startMatch(monkey, {.seats = {{Team::Green}, {Team::Red, true}},
                        .layout = layoutOf({"WWW.", "WWWw"}),
                        .campaign = CampaignMatch()});
    playUntil(monkey, "DefeatScreen", 10);
}

void playLevel(Monkey& monkey)
{
    CampaignProgress progress;
    // Drawing from twice the number of levels makes a finished campaign as likely as all the
    // unfinished ones together. If FINAL_LEVEL were 10, a draw of 4 would win levels 0 to 3, and
    // 10 to 19 would win all ten.
    for (int level = 0, won = monkey.chance().below(2 * FINAL_LEVEL); level < std::min(won, FINAL_LEVEL);
         ++level)
        progress.recordWin(level, 0, Difficulty::Easy);
    // Saved before the campaign is opened, so that it opens with this progress.
    monkey.game().save().set(CampaignProgress::SAVE_KEY, progress.document());
    monkey.tap({"Single Player"});
    // A tap on a random level need not open it, hence up to twenty tries.
    for (int tries = 0; tries < 20 && !monkey.isOpen("LevelScreen"); ++tries)
        monkey.tapInside("Level");
    monkey.tap({"Start"});
    monkey.frames(150);
}

// Online

const EntityManager& online()
{
    // The manager may not exist yet, and an errand that needs it cannot go on without it.
    if (!MainStatics::entityManager)
        throw Sidetracked();
    return *MainStatics::entityManager;
}

/// A login that has failed is not repeated before the next start.
void getOnline(Monkey& monkey)
{
    // The server must be up before the restart, because the login belongs to the start. This also
    // undoes what loseServer leaves behind.
    monkey.outside().setServerUp(true);
    if (MainStatics::entityManager && MainStatics::entityManager->currentPlayer())
        return;
    monkey.restart();
    monkey.waitFor("MainMenu", START_UP_IN_FRAMES);
    monkey.goHome();
    // Leaves a second for the login to come through.
    monkey.frames(FRAMES_PER_SECOND);
}

void editRecord(Monkey& monkey, const std::function<void(PlayerEntity&)>& change)
{
    // Changes the record on the server's side under the player's own ID, so it needs an entity
    // manager and comes after getOnline.
    monkey.outside().editPlayer(online().identity().id, change);
}

void enterHub(Monkey& monkey, int gamesAllowed = 100)
{
    getOnline(monkey);
    // Sets both allowances before the hub is opened. The default of 100 keeps them from getting in
    // the way, and runOutOfSlots passes 0 to provoke the refusal.
    editRecord(monkey, [&](PlayerEntity& player) { player.customGames = player.rankedGames = gamesAllowed; });
    monkey.tap({"Multiplayer", "Online Play"});
    monkey.waitFor("ProfileScreen");
    // News of a league can cover the profile and would catch the next taps.
    if (monkey.isOpen("JoinedLeagueScreen"))
        monkey.tap({CLOSE});
}

/// Leaves the player in a match that both have joined.
void findMatch(Monkey& monkey)
{
    // Drawn once and used throughout, so that both sides look for the same kind of game.
    const bool ranked = monkey.chance().oneIn(2);
    enterHub(monkey);
    monkey.tap({ranked ? "Ranked Play" : "Custom Play"});
    // The opponent seeks first, so that a game can already be waiting when the player asks for
    // one.
    monkey.outside().seekGame(ranked);
    monkey.outside().answer();
    monkey.tap({ranked ? "Ranked Match" : "Random Match"});
    monkey.waitFor("OnlineGameManager");
    // The player may have opened a new game instead of joining the opponent's. After 20 frames the
    // opponent seeks again and can now find it.
    if (!online().haveAllPlayersJoinedCurrentGame()) {
        monkey.frames(20);
        monkey.outside().seekGame(ranked);
    }
}

void surrenderOnline(Monkey& monkey)
{
    findMatch(monkey);
    monkey.tap({CLOSE, "Surrender", "Yes"});
    monkey.waitFor("OnlineDefeatScreen");
}

void outlastOpponent(Monkey& monkey)
{
    findMatch(monkey);
    // The player's game learns of this only when it next polls, hence the long wait.
    monkey.outside().surrender(online().currentGame().id);
    monkey.waitFor("OtherPlayerSurrendered", POLL_IN_FRAMES);
    monkey.tap({"OK"});
    review(monkey);
}

void playOnlineEnding(Monkey& monkey)
{
    findMatch(monkey);
    monkey.frames(20);
    monkey.playMove();
    // Gives the move time to reach the server before the opponent plays on from there; the longer
    // wait below covers the poll that brings the answer back.
    monkey.frames(100);
    monkey.outside().playOn(online().currentGame().id, monkey.chance().below(3));
    monkey.frames(POLL_IN_FRAMES);
    monkey.playMove();
}

void loseServer(Monkey& monkey)
{
    enterHub(monkey);
    monkey.tap({"Custom Play"});
    // The server goes down after the hub has opened, since the hub cannot be reached without it.
    // The match screen still appears, and the error is awaited after the first move.
    monkey.outside().setServerUp(false);
    monkey.tap({"Random Match"});
    monkey.waitFor("OnlineGameManager");
    monkey.frames(20);
    monkey.playMove();
    monkey.waitFor("InternetConnectivityError");
    // With the server still away, a second visit must end at the notice that online play is
    // unavailable.
    monkey.tap({"OK", "Multiplayer", "Online Play"});
    monkey.waitFor("OnlineUnavailable");
}

void openInvitation(Monkey& monkey)
{
    // The login comes first because the invitation is addressed to the player's ID, and the
    // invitation precedes the hub so that it is listed there.
    getOnline(monkey);
    monkey.outside().invite(online().identity().id);
    enterHub(monkey);
    monkey.tap({"Custom Play", "- Invitation -"});
}

void acceptInvitation(Monkey& monkey)
{
    openInvitation(monkey);
    monkey.tap({"Accept Invite"});
    monkey.waitFor("OnlineGameManager");
}

void acceptTooLate(Monkey& monkey)
{
    // The invitation is already open on the screen when its game is withdrawn, so accepting it
    // comes too late.
    openInvitation(monkey);
    for (const GameEntity& game : online().invitedGames())
        monkey.outside().withdraw(game.id);
    monkey.tap({"Accept Invite"});
    monkey.waitFor("InviteNoLongerExists");
}

void runOutOfSlots(Monkey& monkey)
{
    getOnline(monkey);
    // Without a league and without allowances the taps below meet both refusals: the one for lack
    // of slots and the one that asks for a league. enterHub changes only the allowances, so this
    // edit stays in force.
    editRecord(monkey, [](PlayerEntity& player) {
        player.league2Player.clear();
        player.division2Player = NOT_FOUND;
    });
    enterHub(monkey, 0);
    monkey.tap({"Custom Play", "Random Match", "OK", "Ranked Play", "View Ladder"});
}

void joinLeague(Monkey& monkey)
{
    getOnline(monkey);
    // Scores from 0 to 2999 reach across the league borders at 1500 and 2000.
    const std::string league = leagueForScore(monkey.chance().below(3000));
    for (const std::string& id : {online().identity().id, std::string(Outside::OPPONENT)})
        monkey.outside().editPlayer(id, [&](PlayerEntity& player) {
            // Both players get the same league and division, so that they stand on one ladder. The
            // ranks are drawn separately and may be equal.
            player.league2Player = league;
            player.division2Player = 0;
            player.ranks[GAME_TYPE_2_PLAYER] = monkey.chance().below(2);
        });
    enterHub(monkey);
    monkey.tap({"Ranked Play", "View Ladder"});
    monkey.waitFor("LadderScreen");
}

void browseGames(Monkey& monkey)
{
    enterHub(monkey);
    // The opponent answers before the list is opened, so that there can be a game in it to tap.
    monkey.outside().answer();
    monkey.tap({monkey.chance().oneIn(2) ? "Ranked Play" : "Custom Play"});
    monkey.tapInside("OnlineGamePreview");
}

void inviteFriend(Monkey& monkey)
{
    enterHub(monkey);
    monkey.tap({"Custom Play", "Invite Friends", "Invite Player 2"});
    monkey.tapInside("OnlinePlayerIcon");
    monkey.tap({"Invite", "Summary", "START GAME"});
}

}  // namespace

std::span<const Errand> errands()
{
    using enum Errand::Devices;
    // Built on the first call and kept for the whole run, so the returned span stays valid.
    // startAgain appears twice because the same steps bring up different windows on each device.
    static const std::vector<Errand> all{
        {"start as a new player", startAsNewPlayer, {"LoadingScreen", "Loader", "SplashScreens", "MainMenu"}},
        {"be greeted", startAgain, {"UsernameCreationScreen", "WelcomeBackScreen"}, Android},
        {"be asked for a rating", startAgain, {"EnjoyTheGame"}, IOS},
        {"visit the options", visitOptions, {"MainOptions", "Credits"}},
        {"visit the achievements", visitAchievements, {"AchievementScreen"}, Android},
        {"practise", practise, {"TutorialManager", "TutorialText"}},
        {"edit maps",
         editMaps,
         {"MapEditor", "ChangeMapScreen", "SaveScreen", "MapCreatedScreen", "OverwriteScreen",
          "MapSlotScreen"}},
        {"set up a match", setUpMatch, {"GameSetup", "ModePicker", "GameManager"}},
        {"play any match", playAnyMatch, {"BoardOutline"}},
        {"open a match's windows",
         openMatchWindows,
         {"TipWindow", "GameOptions", "InGameTutorial", "QuitScreen"}},
        {"win and review", winAndReview, {"VictoryScreen", "PostGame", "Replay"}},
        {"await a capture", awaitCapture, {"Tutorial", "CaptureZoneScreen"}},
        {"lose a level", loseLevel, {"DefeatScreen"}},
        {"play a level", playLevel, {"Campaign", "LevelScreen"}},
        {"surrender online", surrenderOnline, {"OnlineQuitScreen", "ChoiceWindow", "OnlineDefeatScreen"}},
        {"outlast the opponent", outlastOpponent, {"OtherPlayerSurrendered", "OnlineVictoryScreen"}},
        {"play an ending online", playOnlineEnding, {"OnlineGameManager"}},
        {"lose the server", loseServer, {"InternetConnectivityError", "OnlineUnavailable"}},
        {"accept an invitation", acceptInvitation, {"OnlineGamePreview"}},
        {"accept one too late", acceptTooLate, {"InviteNoLongerExists"}},
        {"run out of slots", runOutOfSlots, {"OnlineMaxSlotWindow", "YouMustJoinLeagueWindow"}},
        {"join a league", joinLeague, {"JoinedLeagueScreen", "LadderScreen"}},
        {"browse the games", browseGames, {"OnlinePlay", "ProfileScreen"}},
        {"invite a friend", inviteFriend, {"OnlineGameSetup", "OnlineFriendList"}, IOS},
    };
    return all;
}

}  // namespace zorvanek::test

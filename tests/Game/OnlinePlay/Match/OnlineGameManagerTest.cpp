// The match's screen against the real server. The player is Ann; Bob's moves are written to the store.

#include "Game/OnlinePlay/Match/OnlineGameManager.h"

#include "Game/BackendConnect/OnlineWorld.h"
#include "Game/Core/MatchView.h"
#include "Game/Core/Overlays/TipWindow.h"
#include "Game/Core/Replay.h"
#include "Game/Main.h"
#include "Game/Maps/MapManager.h"
#include "Game/OnlinePlay/Match/QuickGame.h"
#include "Game/UI/Achievements/Achievements.h"
#include "Game/Utils/KX_Button.h"
#include "Game/Utils/ZoomSequence.h"
#include "Game/Utils/ZoomWindow.h"
#include "Support/Boards.h"
#include "drive/Driver.h"
#include "drive/MatchPlay.h"

#include <climits>
#include <stdexcept>

namespace zorvanek::test {
namespace {

using enum CellType;
using testing::ElementsAre;

constexpr const char* PHONE = "800x480";
constexpr const char* TABLET = "1280x720";
constexpr const char* CONNECTION_LOST = "Internet connection lost.\nPlease reconnect and try again.";
// One frame more than the match counts between two polls, so a run of this length takes in a poll.
constexpr int POLL_FRAMES = OnlineGameManager::LIVE_UPDATE_COUNT + 1;

/// Games are gathered only for a hub.
struct SilentHub : HubListener, Owner {
    void setGamesGathered() override {}
    void setGamesFailed() override {}
    void setInvitesGathered() override {}
    void setInvitesFailed() override {}
    void addInternetConnectivityError() override {}
    void launchGameInOnlinePlay(const std::string&) override {}
    void inviteNoLongerExists() override {}
    void inviteNotAccepted(const std::string&) override {}
    void returnToOnlineGamesList() override {}
    void gameNotRemoved(const std::string&) override {}
    bool gameNotListed(const std::string&) override { return false; }
};

// Holds one running game, signed in as Ann, and drives its match screen without passing through
// the hub. A test calls launch once, then create and open for each game. Bob has no client of his
// own: storeMoves and bobSurrenders change the record on the server, and the screen learns of it
// by polling.
class OnlineScreen : public OnlineWorld {
protected:
    void launch(const char* resolution = PHONE)
    {
        join("Bob");
        _game.emplace(
            drive::Options{.resolution = resolution, .dataDir = _folder.path(), .backend = server.url()});
        game().save().set("sOnlineID", "Ann");
        game().save().set("sOnlineNickname", "Ann");
        game().wait("Welcome Back");
        game().waitUntilGone("Welcome Back");
    }

    /// Stores a further game of Ann's on the plain small map. The other calls are about this one.
    void create(const Texts& players, const std::vector<Move>& moves = {}, bool ranked = false)
    {
        // The id grows by a letter with each call, "g", then "gg", so a new game never takes the
        // id of an earlier one in the same test.
        GameEntity record{.id = id += 'g', .numOfPlayers = 2, .ranked = ranked};
        for (const std::string& player : players)
            record.addPlayer(player, player);
        logMoves(record, moves);
        store(record);
        // The link is what lets the gathering by player id find the game.
        store(GamePlayerEntity{id, id, "Ann"});
    }

    /// Opens it as it is stored now, in place of any open match. False where it is not listed or cannot be
    /// opened.
    bool open()
    {
        Main& main = game().game().main();
        // The old match goes first. Gathering needs a hub to report to, which the silent one
        // stands in for, and the frames give the server's answer time to arrive before the game is
        // chosen.
        main.removeOnlineGameManager();
        SilentHub hub;
        Main::entityManager->attachHub(hub, hub);
        Main::entityManager->gatherGamesFromPlayerID();
        game().frames(20);
        Main::entityManager->setCurrentGameIndex(id);
        // For a game that was not gathered, the id of the current game differs from the one asked
        // for.
        if (Main::entityManager->currentGame().id != id || !main.initOnlineGameManager())
            return false;
        game().find<MainMenu>()->dispose();
        return true;
    }

    static std::vector<Move> wholeGame()
    {
        std::vector<Move> moves;
        // Plays the quickest move for both sides until there is a result, so the last move in the
        // list is the one that ends the game.
        for (Match match = opening(); !match.result();)
            match.playTurn(moves.emplace_back(quickestMove(match)));
        return moves;
    }

    /// Opens a game in which Ann has only this move left to play.
    Move openAtTheLastMove(bool ranked = false)
    {
        // Worked out once and shared by the tests, as the moves do not change.
        static const std::vector<Move> moves = wholeGame();
        // Seat 0 plays the first, third and fifth move. With an odd number of moves the last is
        // therefore seat 0's, and Ann is put there. With an even number she takes seat 1.
        create(moves.size() % 2 == 1 ? Texts{"Ann", "Bob"} : Texts{"Bob", "Ann"},
               {moves.begin(), moves.end() - 1}, ranked);
        EXPECT_TRUE(open());
        return moves.back();
    }

    static Match opening() { return onlineOpening(MapManager().getMap(0)->layout); }
    GameEntity record() { return stored<GameEntity>(id); }
    void storeMoves(const std::vector<Move>& moves)
    {
        edit<GameEntity>(id, [&](GameEntity& stored) { logMoves(stored, moves); });
    }
    void bobSurrenders()
    {
        edit<GameEntity>(id, [](GameEntity& stored) { stored.surrender(stored.seatOf("Bob")); });
    }

    drive::Driver& game() { return *_game; }
    MatchView& view() { return drive::openMatch(game()); }
    int turnsShown() { return static_cast<int>(view().match().turnList().size()); }
    void play(Move move) { drive::play(game(), move); }
    void tapCell(int location) { game().tap(view().stagePositionOf(location)); }

    // Runs on until the polled move has played out, so that the board is at rest when it is
    // compared.
    void poll()
    {
        game().frames(POLL_FRAMES + 1);
        game().runUntil([&] { return !view().moveUnderway(); }, "the polled move");
    }

    // Compares the match's own position first and then what the cells and selectors hold, since
    // the view could lag behind a correct match.
    void expectShown(const Position& expected)
    {
        EXPECT_TRUE(view().match().position() == expected);
        for (int location = 0; location < expected.board.size(); ++location)
            ASSERT_TRUE(view().board().cell(location).square() == expected.board[location]) << location;
        for (const int seat : {0, 1})
            for (const CellType type : CELL_TYPES)
                EXPECT_TRUE(view().seats().player(seat).selector(type).stock() ==
                            expected.stocks[seat][type]);
    }

    // While the server is frozen, requests stay on their way: the driver's client lets none time out, however
    // long the freeze lasts in real time. The driver would wait for them, so the game is run and touched
    // directly.
    void freeze() { server.freeze(); }
    void thaw() { server.thaw(); }
    void hurry(int frames)
    {
        while (frames-- > 0)
            game().game().frame();
    }
    void hurriedTap(Point position)
    {
        game().touch(0, TouchPhase::Began, position);
        game().touch(0, TouchPhase::Ended, position);
        hurry(1);
    }
    Point centerOf(std::string_view text)
    {
        const auto texts = game().texts();
        const auto found = std::ranges::find(texts, text, &drive::ShownText::text);
        if (found == texts.end())
            throw std::runtime_error(std::string(text) + " is not shown");
        return found->box.center();
    }

    /// Leaves the server frozen.
    void confirmDuringAPoll(int location)
    {
        // The square is chosen before the freeze, because tapCell goes through the driver. The
        // frames that follow send a poll that gets no answer, so Confirm is accepted but the move
        // has to wait: the button stays and no turn is counted.
        tapCell(location);
        freeze();
        hurry(POLL_FRAMES);
        hurriedTap(centerOf("Confirm"));
        hurry(30);
        EXPECT_TRUE(game().shows("Confirm"));
        EXPECT_EQ(turnsShown(), 0);
    }

    std::string id;

private:
    // Declared before the game so that it is destroyed after it, as the game keeps its data in
    // this folder.
    TempDir _folder;
    std::optional<drive::Driver> _game;
};

TEST_F(OnlineScreen, AMoveIsChosenConfirmedAndAnswered)
{
    launch(TABLET);
    create({"Ann"});
    ASSERT_TRUE(open());
    game().frames(20);
    EXPECT_TRUE(game().shows("Waiting"));
    // A chosen square is drawn larger, and this is the size it must return to when another is
    // chosen.
    const double restingScale = view().board().cell(at(0, 0)).scaleX();
    game().touch(0, TouchPhase::Began, view().stagePositionOf(at(0, 0)));
    EXPECT_TRUE(game().shows("Confirm")) << "on a tablet, as the touch begins";
    game().touch(0, TouchPhase::Ended, view().stagePositionOf(at(0, 0)));
    tapCell(at(5, 5));
    EXPECT_EQ(view().board().cell(at(0, 0)).scaleX(), restingScale);
    EXPECT_GT(view().board().cell(at(5, 5)).scaleX(), restingScale);

    // A Virus on an empty square is refused with a tip and uses up no turn.
    play({Virus, at(5, 5)});
    EXPECT_TRUE(game().find<TipWindow>());
    EXPECT_EQ(turnsShown(), 0);

    game().tap(view().seats().player(0).selector(B).displayPosition());
    tapCell(at(12, 10));
    game().tap("Confirm");
    for (const KX_Button* button : {&view().quitButton(), &view().optionsButton()})
        game().tap(button->position());
    EXPECT_FALSE(game().shows("Quit") || game().shows("Music Volume")) << "both wait for the move";
    game().frames(60);
    EXPECT_THAT(record().turnLocations, ElementsAre(at(12, 10)));
    EXPECT_THAT(record().turnCellTypes, ElementsAre(1));
    // It is Bob's turn now, though nobody has taken his seat yet, so a tap chooses nothing.
    tapCell(at(1, 1));
    EXPECT_FALSE(game().shows("Confirm"));

    // Bob joins only here. The screen has to pick up the new player and his first move from
    // polling.
    edit<GameEntity>(id, [](GameEntity& stored) { stored.addPlayer("Bob", "Bob"); });
    storeMoves({{C, at(3, 3)}});
    game().runUntil([&] { return view().moveUnderway(); }, "Bob's move");
    EXPECT_TRUE(game().shows("Bob"));
    poll();
    Match expected = opening();
    expected.playTurn({B, at(12, 10)});
    expected.playTurn({C, at(3, 3)});
    expectShown(expected.position());
    // One move each makes two. A polled move written back to the store would make it three.
    EXPECT_EQ(record().currentTurnNumber, 2) << "a polled move is not sent back";
}

TEST_F(OnlineScreen, APanChoosesNoSquare)
{
    launch();
    create({"Ann", "Bob"});
    ASSERT_TRUE(open());
    game().tap("Zoom");
    const Point middle = view().stagePositionOf(at(6, 6));
    game().tap(middle);
    EXPECT_FALSE(game().shows("Confirm")) << "just after a zoom";

    // The finger moves and then rests for longer than ZOOM_PAN_DELAY_TIME, so the delay running
    // out must not turn the pan into a choice.
    game().touch(0, TouchPhase::Began, middle);
    game().touch(0, TouchPhase::Moved, middle + Point(20, 0));
    game().frames(ZoomWindow::ZOOM_PAN_DELAY_TIME + 1);
    game().touch(0, TouchPhase::Ended, middle + Point(20, 0));
    EXPECT_FALSE(game().shows("Confirm")) << "however long the finger rests";

    game().tap("Zoom");
    tapCell(at(6, 6));
    EXPECT_TRUE(game().shows("Confirm")) << "at once at normal size";
}

TEST_F(OnlineScreen, TheZoomIconSaysWhatTheBoardDoes)
{
    launch();
    create({"Ann", "Bob"});
    ASSERT_TRUE(open());
    expectZoomIconFollowsTheBoard(game(), view().stagePositionOf(at(6, 6)));
}

TEST_F(OnlineScreen, AForgedTurnIsAPassAtLoadByPollAndInTheReplay)
{
    // Among these are a C-Cell that Bob no longer has, locations off the board, types that name no
    // cell, a square that is taken and a Virus on an empty square. Each must count as a pass, so
    // that both sides still agree on whose turn it is.
    const std::vector<Move> forged{{C, at(9, 9)},
                                   {A, -1},
                                   {A, INT_MAX},
                                   {B, 0},
                                   {static_cast<CellType>(4), at(9, 9)},
                                   {static_cast<CellType>(INT_MIN), at(9, 9)},
                                   {B, at(3, 3)},
                                   {Virus, at(9, 9)}};
    // Bob spends his C-Cell, and then answers each of Ann's moves with one of those.
    std::vector<Move> log{{C, at(3, 3)}};
    Match expected = opening();
    expected.playTurn(log[0]);
    launch();
    create({"Bob", "Ann"}, log);
    ASSERT_TRUE(open());
    for (std::size_t turn = 0; turn < forged.size(); ++turn) {
        // Ann's moves line up along 13, clear of the squares that the forged turns aim at, so that
        // none of them spoils her next one.
        const Move own{A, at(13, static_cast<int>(turn))};
        ASSERT_TRUE(expected.isLegal(own));
        play(own);
        expected.playTurn(own);
        game().frames(3);
        const Move bad = forged[turn];
        storeMoves({bad});
        // Names seat 0 and seat 1 by turns. The expected position is the same either way, so the
        // screen must not go by this field.
        edit<GameEntity>(id, [&](GameEntity& stored) { stored.activePlayerIndex = turn % 2; });
        expected.skipTurn();
        log.insert(log.end(), {own, bad});
        poll();
        expectShown(expected.position());
        EXPECT_FALSE(game().find<TipWindow>());
    }

    // A fresh game now receives the whole log in one poll: Bob's first move and eight pairs, 17
    // turns in all.
    create({"Bob", "Ann"});
    ASSERT_TRUE(open());
    storeMoves(log);
    poll();
    expectShown(expected.position());

    bobSurrenders();
    // Opening the finished game again builds the position from the stored turns instead of from
    // polls.
    ASSERT_TRUE(open());
    expectShown(expected.position());

    game().tap("View Stats");
    game().tap("View Replay");
    game().tap("Zorvanek_BTN_Play");
    // Shows that the replay has started over from the beginning, and so really plays the forged
    // turns again.
    EXPECT_LT(game().find<Replay>()->currentTurn(), 2);
    game().runUntil([&] { return !game().find<Replay>()->playing(); }, "the end of the replay");
    expectShown(expected.position());
    EXPECT_FALSE(game().find<TipWindow>());
    EXPECT_FALSE(game().shows("VICTORY")) << "a surrender is not replayed";
}

TEST_F(OnlineScreen, AGameThatIsNotThePlayersToPlayStaysShut)
{
    launch();
    const std::function<void(GameEntity&)> faults[]{
        [](GameEntity& stored) { stored.players[0] = "Eve"; },
        [](GameEntity& stored) { stored.mapID = 18; },
        [](GameEntity& stored) { stored.numOfPlayers = 3; },
    };
    for (const auto& fault : faults) {
        create({"Ann", "Bob"});
        // A game that is over gets booked once it opens. With the surrender stored, an unbooked
        // record shows that nothing of the match has run.
        bobSurrenders();
        edit(id, fault);
        EXPECT_FALSE(open());
        game().frames(20);
        EXPECT_FALSE(record().ranksCalculated);
    }
}

TEST_F(OnlineScreen, ALastMoveThatIsNotStoredBooksNothingAndIsOfferedAgain)
{
    launch();
    const Move last = openAtTheLastMove();
    const GameEntity before = record();
    // After either kind of failure the stored game is unchanged, and OK leads back to the main
    // menu with the match gone.
    const auto expectLost = [&] {
        game().frames(60);
        EXPECT_FALSE(record().ranksCalculated);
        EXPECT_EQ(record().currentTurnNumber, before.currentTurnNumber);
        game().tap("OK");
        game().wait("Single Player");
        EXPECT_FALSE(game().find<MatchView>());
    };

    // The first failure: no server answers at all.
    server.stop();
    play(last);
    game().wait(CONNECTION_LOST);
    server.start();
    expectLost();

    ASSERT_TRUE(open());
    // The second failure: the server answers, but the record to be changed is gone. It is put back
    // before expectLost, which reads it, and before the game is opened again.
    erase<GameEntity>(id);
    play(last);
    game().wait(CONNECTION_LOST);
    store(before);
    expectLost();

    ASSERT_TRUE(open());
    play(last);
    game().frames(30);
    EXPECT_TRUE(record().ranksCalculated);
    // Two failed attempts came before, yet only one game is counted.
    EXPECT_EQ(stored<PlayerEntity>("Ann").customGamesPlayed, 1);
    // The last move ends the game, so Bob is not told that a turn was taken.
    EXPECT_THAT(clients.front().pushes(), testing::Not(testing::Contains(testing::HasSubstr("took a turn"))));

    // The replay ends as the game did, without a word to the service.
    game().tap("View Stats");
    game().tap("View Replay");
    // With the server gone, a request made by the replay would bring up the connection-lost
    // window. The frames after the result leave room for one more poll.
    server.stop();
    game().tap("Zorvanek_BTN_Play");
    game().runUntil([&] { return game().shows("View Stats"); }, "the result", 20 * POLL_FRAMES);
    game().frames(POLL_FRAMES);
    EXPECT_FALSE(game().shows(CONNECTION_LOST));
    server.start();
}

TEST_F(OnlineScreen, AMoveThatCrossesASurrenderIsTakenBack)
{
    launch();
    const Move last = openAtTheLastMove();
    const Position before = view().match().position();
    // Stored after Ann's screen has loaded the game, so she makes her move without knowing of it.
    bobSurrenders();
    play(last);
    game().wait("Bob has surrendered!");
    EXPECT_FALSE(game().shows("View Stats") || game().shows(CONNECTION_LOST));
    expectShown(before);

    game().tap("OK");
    game().wait("VICTORY");
    // Polls once more after the result, since the surrender is still in the record and could be
    // announced a second time.
    poll();
    EXPECT_FALSE(game().shows("Bob has surrendered!")) << "it is announced once";
    EXPECT_EQ(stored<PlayerEntity>("Ann").customWins, 1);
    EXPECT_EQ(stored<PlayerEntity>("Ann").customGamesPlayed, 1);
    EXPECT_EQ(stored<PlayerEntity>("Bob").customLosses, 1);
}

TEST_F(OnlineScreen, ConfirmWaitsForAPoll)
{
    launch();
    create({"Ann", "Bob"});
    ASSERT_TRUE(open());
    confirmDuringAPoll(at(2, 2));
    // While the move waits, another square must not replace the chosen one. The record at the end
    // holds (2, 2).
    hurriedTap(view().stagePositionOf(at(7, 7)));
    hurriedTap(view().quitButton().position());
    EXPECT_FALSE(game().shows("Quit")) << "leaving would lose the move";
    hurry(2 * POLL_FRAMES);
    thaw();
    game().frames(30);
    EXPECT_THAT(record().turnLocations, ElementsAre(at(2, 2)));

    // A poll that fails lets it go.
    create({"Ann", "Bob"});
    ASSERT_TRUE(open());
    const GameEntity kept = record();
    // With the record gone the held poll comes back as a failure, which must free the move rather
    // than drop it.
    erase<GameEntity>(id);
    confirmDuringAPoll(at(3, 3));
    thaw();
    // The short limit shows that the move starts as soon as the poll has failed, and does not wait
    // for the next one.
    game().runUntil([&] { return view().moveUnderway(); }, "the move", 5);
    // Put back while the move is still being played, so that there is a record to write it to.
    store(kept);
    game().frames(30);
    EXPECT_THAT(record().turnLocations, ElementsAre(at(3, 3)));

    // A surrender drops it.
    create({"Ann", "Bob"});
    ASSERT_TRUE(open());
    bobSurrenders();
    confirmDuringAPoll(at(4, 4));
    // Options may open while a move waits, unlike Quit. The surrender then has to close the window
    // as well as drop the move.
    hurriedTap(view().optionsButton().position());
    EXPECT_TRUE(game().shows("Music Volume"));
    thaw();
    game().tap("OK");
    game().frames(30);
    EXPECT_TRUE(game().shows("VICTORY"));
    EXPECT_FALSE(game().shows("Confirm") || game().shows("Music Volume"));
    expectShown(opening().position());
}

TEST_F(OnlineScreen, ASlowMoveDoesNotComeBackAsTheOpponents)
{
    launch();
    create({"Ann", "Bob"});
    ASSERT_TRUE(open());
    tapCell(at(2, 2));
    // Frozen before Confirm, so it is the move's own request that hangs while two poll periods go
    // by.
    freeze();
    hurriedTap(centerOf("Confirm"));
    hurry(2 * POLL_FRAMES);
    thaw();
    poll();
    // Ann's move, read back from the store and taken for Bob's, would make this two.
    EXPECT_EQ(turnsShown(), 1);
    EXPECT_EQ(record().currentTurnNumber, 1);

    server.stop();
    // Nothing is tapped here, so only a poll can notice the stopped server. This shows that
    // polling has gone on after the slow move.
    game().wait(CONNECTION_LOST);
    server.start();
}

TEST_F(OnlineScreen, ASurrenderBeforeAnyMoveCanBeReviewedAndReplayed)
{
    launch(TABLET);
    // In the first game there is no opponent yet, and in the second Bob is to move.
    for (const Texts& players : {Texts{"Ann"}, Texts{"Bob", "Ann"}}) {
        create(players);
        ASSERT_TRUE(open());
        game().tap("Zorvanek_BTN_X");
        game().frames(20);
        game().tap(centerOf("Surrender"));
        EXPECT_FALSE(game().shows("Yes")) << "only on one's turn, against somebody";
    }

    create({"Ann", "Bob"});
    ASSERT_TRUE(open());
    game().tap("Zorvanek_BTN_X");
    for (const char* button : {"Surrender", "No", "Surrender", "Yes"})
        game().tap(button);
    game().wait("DEFEAT");
    // Ann sits in seat 0, so the winner is Bob in seat 1, who plays red.
    EXPECT_TRUE(game().shows("RedVictory_Slice"));
    game().tap("View Stats");
    game().wait("Bob has won!");
    // Goes through the review pages and the replay with an empty list of turns, which must leave
    // the opening position on the board.
    for (const char* button : {"Game Overview", "Graph", "View Replay", "Zorvanek_BTN_Play", "StepBTN_Off"})
        game().tap(button);
    expectShown(opening().position());

    // After the replay the board can be tried out. The first tap plays for seat 0 and the second
    // for seat 1, and neither reaches the stored game.
    tapCell(at(1, 1));
    game().frames(30);
    tapCell(at(4, 4));
    game().frames(30);
    EXPECT_EQ(view().match().board()[at(4, 4)].owner, Team::Red) << "either seat may be tried";
    EXPECT_EQ(record().currentTurnNumber, 0);
    EXPECT_THAT(record().surrenders, ElementsAre(true, false));
    EXPECT_EQ(stored<PlayerEntity>("Ann").customLosses, 1);
    EXPECT_EQ(stored<PlayerEntity>("Bob").customWins, 1);
}

TEST_F(OnlineScreen, ViewStatsWaitsForTheBookingOfARankedGameButNotForEver)
{
    launch();
    for (const bool answered : {true, false}) {
        create({"Ann", "Bob"}, {}, /*ranked=*/true);
        bobSurrenders();
        ASSERT_TRUE(open());
        freeze();
        // The booking hangs on the frozen server. One pass stops well before the timeout and is
        // then answered, the other stops a single frame short of it.
        hurry(answered ? 100 : OnlineGameManager::RANKS_TIMEOUT - 1);
        EXPECT_TRUE(game().shows("VICTORY"));
        EXPECT_FALSE(game().shows("View Stats"));
        if (answered) {
            thaw();
            game().wait("You gained 16 points!");
            game().frames(10);
        }
        // In the unanswered pass this is the frame that completes RANKS_TIMEOUT, and the button
        // must appear without any points.
        hurry(1);
        EXPECT_TRUE(game().shows("View Stats"));
        thaw();
    }
}

TEST_F(OnlineScreen, PointsThatArriveLateTakeTheirOwnRowAboveViewStats)
{
    launch();
    create({"Ann", "Bob"}, {}, /*ranked=*/true);
    bobSurrenders();
    ASSERT_TRUE(open());
    freeze();
    // Lets the wait run out, so that View Stats is there before the points are.
    hurry(OnlineGameManager::RANKS_TIMEOUT);
    const auto boxOf = [&](std::string_view text) {
        const auto texts = game().texts();
        const auto found = std::ranges::find(texts, text, &drive::ShownText::text);
        // An empty box means that the text is not shown, which the assertion below relies on.
        return found == texts.end() ? Rect() : found->box;
    };
    const Rect viewStats = boxOf("View Stats");
    ASSERT_FALSE(viewStats.empty());

    thaw();
    game().wait("You gained 16 points!");
    // The button must not shift under a finger when the points arrive. They go into the space
    // above it.
    EXPECT_EQ(boxOf("View Stats"), viewStats);
    EXPECT_LE(boxOf("You gained 16 points!").bottom(), viewStats.y);
}

TEST_F(OnlineScreen, OnlyThePlayersOwnVirusCountsAsDestroying)
{
    launch();
    const auto total = [&](const char* key) { return game().save().getInt(key).value_or(0); };
    // Bob has cells on (3, 3) and (0, 0), Ann has one on (9, 9), and Ann is to move.
    create({"Bob", "Ann"}, {{B, at(3, 3)}, {B, at(9, 9)}, {A, at(0, 0)}});
    ASSERT_TRUE(open());
    EXPECT_EQ(total("count_Create_Cells"), 0) << "stored turns are not counted again";
    play({Virus, at(3, 3)});
    game().frames(3);
    storeMoves({{Virus, at(9, 9)}});
    poll();
    // Three stored turns and one Virus from each side. Only Ann's Virus raises her count, so Bob's
    // must leave it at one.
    EXPECT_EQ(turnsShown(), 5);
    EXPECT_EQ(total("count_Destroy_Cells"), 1);
    play({A, at(6, 6)});
    EXPECT_EQ(total("count_Create_Cells"), 1);
}

TEST_F(OnlineScreen, AMoveInAnUnrankedGameEarnsSubjectZero)
{
    launch();
    const auto earned = [] {
        return MainStatics::achievements->isComplete(Achievement::PLAY_ONLINE_CUSTOM_1);
    };
    // The ranked game has to come first: an achievement once earned stays complete, and the ranked
    // check would then fail.
    for (const bool ranked : {true, false}) {
        create({"Ann", "Bob"}, {}, ranked);
        ASSERT_TRUE(open());
        play({A, at(0, 0)});
        game().frames(30);
        // Makes sure that the move was really stored, so that a missing achievement cannot come
        // from a move that never went through.
        ASSERT_EQ(record().currentTurnNumber, 1);
        EXPECT_EQ(earned(), !ranked) << (ranked ? "ranked" : "unranked");
    }
    EXPECT_TRUE(game().shows("Subject Zero")) << "its card, over the match";
}

}  // namespace
}  // namespace zorvanek::test

// Two game processes and the server, with nothing but taps between them.

#include "Game/BackendConnect/OnlineWorld.h"
#include "Game/GameRecords/LeagueEntity.h"
#include "Game/Maps/MapManager.h"
#include "Game/OnlinePlay/Match/DriveProcess.h"
#include "Game/OnlinePlay/Match/QuickGame.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zorvanek::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;

/// One person with an installation of their own.
class Person {
public:
    // The seed is read from name, since nickname has been moved from by then. 'A' gives 65 for Ann
    // and 'B' 66 for Bob, so the two seeds differ but are the same in every run.
    Person(std::string nickname, std::string resolution, std::string backend, bool animations)
        : name(std::move(nickname)), _arguments{"--resolution",     std::move(resolution),  "--backend",
                                                std::move(backend), "--data-dir",           _folder.path(),
                                                "--seed",           std::to_string(name[0])}
    {
        _game.emplace(_arguments);
        ask(fmt::format(R"(set "AnimationsOn" {})", animations));
        wait("Please create a nickname");
        frames(20);
        ask("type " + json(name).dump());
        tap({"Ok"});
        id = ask(R"(get "sOnlineID")")["value"];
    }

    void restart()
    {
        _game.reset();
        _game.emplace(_arguments);
    }

    json ask(const std::string& command) { return json::parse(_game->ask(command)); }
    void frames(int count) { ask(fmt::format("frames {}", count)); }
    void wait(const std::string& text) { ask("wait " + json(text).dump()); }
    void play(Move move) { ask(fmt::format("play {} {}", static_cast<int>(move.type), move.location)); }
    json board() { return ask("board"); }

    void tap(const Texts& texts)
    {
        for (const std::string& text : texts)
            ask("tap " + json(text).dump());
    }

    // Looks once and does not wait, and only an equal text counts, so callers give the game its
    // frames first.
    bool shows(const std::string& text)
    {
        const json texts = ask("texts")["texts"];
        return std::ranges::any_of(texts, [&](const json& shown) { return shown["text"] == text; });
    }

    void openHub() { tap({"Multiplayer", "Online Play"}); }

    /// Waits until the hub has made way for the match.
    void awaitMatch()
    {
        wait("Zorvanek_BTN_Help");
        frames(40);
    }

    /// Drags the list of cards to the left by a card's width.
    void scrollList()
    {
        wait("View Ladder");
        frames(20);
        ask(R"(touch 0 "begin" 700 200)");
        for (const char* step : {R"("move" 600 200)", R"("move" 200 200)", R"("end" 200 200)"}) {
            ask(std::string("touch 0 ") + step);
            frames(10);
        }
    }

    std::string name;
    std::string id;

private:
    // Declared before _arguments, which takes its path, and before _game, so the folder outlives
    // the process that works in it.
    TempDir _folder;
    Texts _arguments;
    std::optional<DriveProcess> _game;
};

// Keeps each game in match as well, by the rules alone, next to the two clients. startGame sets
// match up, playTurn moves it on, and expectSameBoards holds the clients to it, so a client that
// strays is caught at the turn where it happens.
class TwoPlayers : public OnlineWorld {
protected:
    /// From the main menu, Ann starts a game and Bob finds it.
    void startGame(const char* tab, const char* card)
    {
        for (Person* person : seats) {
            person->openHub();
            person->tap({tab, card});
            person->awaitMatch();
        }
        gameID = storedWith<GamePlayerEntity>("playerID", bob.id).at(0).gameID;
        ASSERT_THAT(record().players, ElementsAre(ann.id, bob.id));
        match = onlineOpening(MapManager().getMap(record().mapID)->layout);
        expectSameBoards();
    }

    GameEntity record() { return stored<GameEntity>(gameID); }

    /// A short game in which the last mover wins, so that it is the winner's client that books it.
    std::vector<Move> plan()
    {
        // Tries the openings one after the other on a copy, so match itself stays as it is. The
        // moves returned begin at its present position, so the plan has to be made before the
        // first turn.
        for (Move first; first.location < match->board().size(); ++first.location) {
            if (!match->isLegal(first))
                continue;
            Match trial = *match;
            std::vector<Move> moves{first};
            // The first move is already in the list and is only played. After that, emplace_back
            // returns the new element, so one expression logs the move and plays it.
            for (trial.playTurn(first); !trial.result();)
                trial.playTurn(moves.emplace_back(quickestMove(trial)));
            // Whole lists are compared, so a tie is turned down too: the winner must be alone and
            // have made the last turn.
            if (trial.result()->winners == std::vector{trial.turnList().back().currentPlayerNum})
                return moves;
        }
        throw std::logic_error("no opening leads to such a game");
    }

    /// The seat to move plays, and the other waits for its poll to bring the move.
    void playTurn(Move move)
    {
        Person& mover = *seats[match->currentPlayerNum()];
        mover.play(move);
        mover.frames(30);
        match->playTurn(move);
        Person& other = *seats[match->currentPlayerNum()];
        // At 30 frames a second, 90 frames are 3 seconds, so the other gets at most 20 rounds or
        // 1800 frames. The loop stops early once the seat agrees; if that never happens,
        // expectSameBoards fails.
        for (int second = 0; second < 60 && other.board()["seat"] != match->currentPlayerNum(); second += 3)
            other.frames(90);
        expectSameBoards();
    }

    // A failed ASSERT leaves only this function, so a caller that must not go on needs
    // ASSERT_NO_FATAL_FAILURE. Ann's board is held against Bob's and then against match, which
    // covers both.
    void expectSameBoards()
    {
        const json shown = ann.board();
        ASSERT_EQ(shown, bob.board());
        ASSERT_EQ(shown["seat"], match->currentPlayerNum());
        for (int location = 0; location < match->board().size(); ++location) {
            ASSERT_EQ(shown["states"][location], static_cast<int>(match->board()[location].state));
            ASSERT_EQ(shown["owners"][location], static_cast<int>(match->board()[location].owner));
        }
    }

    // Both need a match that was played to its end. A surrender is not entered in match, so after
    // one there is no result to read.
    Person& winner() { return *seats[match->result()->winners.front()]; }
    Person& loser() { return *seats[1 - match->result()->winners.front()]; }

    /// Everything that a result may change, as stored.
    Texts standings()
    {
        return {api.get(pathOf<PlayerEntity>(ann.id)).body, api.get(pathOf<PlayerEntity>(bob.id)).body,
                api.get(pathOf<LeagueEntity>(LEAGUE_BRONZE_2_PLAYER)).body};
    }

    Person ann{"Ann", "1280x720", server.url(), /*animations=*/false};
    Person bob{"Bob", "800x480", server.url(), /*animations=*/true};
    std::array<Person*, 2> seats{&ann, &bob};
    std::string gameID;
    std::optional<Match> match;
};

TEST_F(TwoPlayers, PlayARandomMatchThroughARestart)
{
    ASSERT_NO_FATAL_FAILURE(startGame("Custom Play", "Random Match"));
    const std::vector<Move> moves = plan();
    for (std::size_t turn = 0; turn < moves.size(); ++turn) {
        ASSERT_NO_FATAL_FAILURE(playTurn(moves[turn])) << "turn " << turn;
        // Ann has the even turns, so after turn 10 Bob is to move, and his game stands under "-
        // Your Turn -".
        if (turn == 10) {
            bob.restart();
            bob.openHub();
            bob.tap({"Custom Play", "- Your Turn -", "Enter Game"});
            bob.awaitMatch();
            expectSameBoards();
        }
    }
    winner().wait("VICTORY");
    loser().wait("DEFEAT");
    const PlayerEntity won = stored<PlayerEntity>(winner().id);
    const PlayerEntity lost = stored<PlayerEntity>(loser().id);
    EXPECT_EQ((std::array{won.customWins, won.customLosses, lost.customWins, lost.customLosses}),
              (std::array{1, 0, 0, 1}));
    EXPECT_EQ(stored<PlayerEntity>(ann.id).numCellsCreatedCustom, match->scores()[0].created.total());

    // Taken once both clients have shown the end, to check later that looking at results and
    // replays books nothing again.
    const Texts booked = standings();
    const json finalBoard = ann.board();
    for (Person* person : seats) {
        person->tap({"View Stats", "View Map", "Zorvanek_BTN_X", "Back to Game List", "- Game Over -",
                     "View Results", "View Stats"});
        person->wait(winner().name + " has won!");
        person->tap({"Graph", "View Replay", "Zorvanek_BTN_Play"});
        // The replay has to have left the final position, or the comparison after the loop would
        // hold without anything having been replayed.
        EXPECT_NE(person->board()["states"], finalBoard["states"]);
        for (int wait = 0; wait < 100 && !person->shows("View Stats"); ++wait)
            person->frames(90);
        EXPECT_EQ(person->board(), finalBoard);
        person->tap({"View Stats", "Leave Game"});
        person->wait("Single Player");
    }
    EXPECT_EQ(standings(), booked);
}

TEST_F(TwoPlayers, PlayThreeRankedMatchesIntoALeague)
{
    for (int played = 1; played <= GAMES_TO_BE_RANKED; ++played) {
        SCOPED_TRACE(played);
        ASSERT_NO_FATAL_FAILURE(startGame("Ranked Play", "Ranked Match"));
        for (const Move move : plan())
            ASSERT_NO_FATAL_FAILURE(playTurn(move));
        // 1466 is 1450 + 16 and 1434 is 1450 - 16. Only the first match is checked by number, as
        // the winner may change in the later ones.
        if (played == 1) {
            winner().wait("You gained 16 points!");
            EXPECT_EQ(stored<PlayerEntity>(winner().id).rating(), 1466);
            EXPECT_EQ(stored<PlayerEntity>(loser().id).rating(), 1434);
        }
        loser().wait("DEFEAT");
        for (Person* person : seats) {
            person->tap({"View Stats", "Leave Game"});
            const PlayerEntity player = stored<PlayerEntity>(person->id);
            EXPECT_EQ(player.wins[0] + player.losses[0], played);
            EXPECT_EQ(player.hasDivision(), played == GAMES_TO_BE_RANKED);
        }
    }
    EXPECT_THAT(stored<LeagueEntity>(LEAGUE_BRONZE_2_PLAYER).divisionTotals, ElementsAre(2));

    const Texts booked = standings();
    for (Person* person : seats) {
        person->openHub();
        person->wait("Joined Bronze League!");
        person->tap({"OK", "Ranked Play"});
        person->scrollList();
        person->tap({"- Game Over -", "View Results", "View Stats", "Leave Game"});
        person->openHub();
        // shows does not wait, so the hub must have its list on screen first; otherwise the
        // absence of the message would mean nothing.
        person->wait("Your Turn");
        person->frames(30);
        EXPECT_FALSE(person->shows("Joined Bronze League!"));
    }
    EXPECT_EQ(standings(), booked);
}

TEST_F(TwoPlayers, ASurrenderReachesTheOtherSide)
{
    // Before any move, by poll. Ann learns from her own that she has somebody to surrender to.
    ASSERT_NO_FATAL_FAILURE(startGame("Custom Play", "Random Match"));
    ann.wait("Bob");
    ann.tap({"Zorvanek_BTN_X", "Surrender", "Yes"});
    ann.wait("DEFEAT");
    ann.frames(30);
    bob.wait("Ann has surrendered!");
    bob.tap({"OK"});
    bob.wait("VICTORY");
    // A surrender leaves the squares and the seat to move as they were, so match, still at its
    // opening, remains the measure.
    expectSameBoards();
    // This way through the menus ends where startGame begins, so a second game can follow in the
    // same test.
    for (Person* person : seats) {
        person->tap({"View Stats"});
        person->wait("Bob has won!");
        person->tap({"Graph", "View Replay", "Zorvanek_BTN_Play", "Zorvanek_BTN_X", "Back to Game List",
                     "Zorvanek_BTN_Back"});
    }

    // From the list, while the other is making a move.
    ASSERT_NO_FATAL_FAILURE(startGame("Custom Play", "Random Match"));
    bob.tap({"Zorvanek_BTN_X", "Back to Game List", "- Their Turn -", "Forfeit Game", "Yes"});
    bob.wait("DEFEAT");
    bob.frames(30);
    // Ann's client has had no command since before the surrender. Her move is not played on match,
    // so the last expectSameBoards asks for the opening board on both sides: the move must not
    // stand.
    ann.play(quickestMove(*match));
    ann.frames(30);
    EXPECT_TRUE(ann.shows("Bob has surrendered!"));
    ann.tap({"OK"});
    ann.wait("VICTORY");
    ann.frames(30);
    expectSameBoards();
    for (const Person* person : seats) {
        const PlayerEntity player = stored<PlayerEntity>(person->id);
        EXPECT_EQ(std::pair(player.customWins, player.customLosses), std::pair(1, 1));
    }
}

}  // namespace
}  // namespace zorvanek::test

#pragma once

#include "Game/BackendConnect/EntityManager.h"
#include "Game/BackendConnect/StoredRecords.h"
#include "Game/GameTest.h"

namespace zorvanek::test {

/// The real game against the real server, as the player "me", whose games are seeded beforehand.
class LobbyTest : public GameTest, protected StoredRecords {
protected:
    using Texts = std::vector<std::string>;

    static constexpr const char* ME = "me";
    static constexpr const char* CONNECTION_LOST =
        "Internet connection lost.\nPlease reconnect and try again.";

    /// Goes from a fresh start to the main menu, by way of `options.backend` where one is given.
    void signIn(drive::Options options = {.resolution = PHONE}, const std::string& nickname = ME);
    /// And on to the hub's Profile tab.
    void openHub(drive::Options options = {.resolution = PHONE}, const std::string& nickname = ME);
    /// Likewise from the main menu.
    void reopenHub();
    /// Taps a tab and lets its cards fade in.
    void openTab(std::string_view tab);

    /// A game of these players, whose ids are their nicknames, after so many moves. It is not stored.
    static GameEntity gameOf(const std::string& id, const Texts& players, int turns = 0, bool ranked = false);
    /// Stores the game and puts it on the player's list, ahead of those listed before.
    void list(const GameEntity& game);
    void invite(const GameEntity& game);

    /// The texts on the hub's tabs that match, in the order of their cards, also those that are scrolled
    /// away.
    Texts textsLike(const std::string& pattern);
    /// The status lines of the large cards.
    Texts cards() { return textsLike("- .* -"); }
    /// Drags the row of large cards one card onwards.
    void scrollOneCard();

    /// The id of the game that opens in place of the hub.
    std::string openedGame();
    /// Closes the one connection-lost window, and expects the one main menu.
    void acknowledgeLostConnection();
    std::ptrdiff_t calls(const std::string& call);
};

}  // namespace zorvanek::test

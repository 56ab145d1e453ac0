#pragma once

#include "Game/BackendConnect/EntityManager.h"
#include "Game/BackendConnect/OnlineConnection.h"
#include "Game/BackendConnect/StoredRecords.h"
#include "Support/FaultyLink.h"

#include <gmock/gmock.h>

#include <list>

namespace zorvanek::test {

using Texts = std::vector<std::string>;
using Loss = FaultyLink::Loss;

inline constexpr const char* LOAD_GAME = "GET /v1/records/GameEntity/";
inline constexpr const char* SAVE_GAME = "PUT /v1/records/GameEntity/";
inline constexpr const char* LOAD_PLAYER = "GET /v1/records/PlayerEntity/";
inline constexpr const char* SAVE_PLAYER = "PUT /v1/records/PlayerEntity/";

/// One installation without screens, on its own link to the server. It stands in for the hub and the match,
/// and writes down what they would hear.
class OnlineClient : HubListener, MatchListener {
public:
    /// Starts to sign in.
    OnlineClient(int serverPort, OnlineIdentity identity, std::vector<PlayerRecord> friends = {});

    EntityManager* operator->() { return connection.entityManager(); }

    /// Runs frames until no request is left.
    void settle();
    /// Runs one frame, and says whether requests are left.
    bool frame();
    /// Lets enough time pass for a retry and for a poll of the mailbox.
    void waitAWhile();

    /// What the screens have heard, and the push messages that have come, since the last call.
    Texts heard();
    Texts pushes();

    void gather();
    void openMatch(const std::string& gameID);
    void closeScreens();
    void play(int cellType, int location, bool gameOver = false);

    FaultyLink link;
    TempDir folder;
    SaveStore saveStore{folder.path()};
    HttpClient http{HttpClient::Timeouts::Ignore};
    OnlineConnection connection;
    std::chrono::seconds clockOffset{0};
    int customMoves = 0;

private:
    void setGamesGathered() override { _heard.emplace_back("games"); }
    void setGamesFailed() override { _heard.emplace_back("games failed"); }
    void setInvitesGathered() override { _heard.emplace_back("invites"); }
    void setInvitesFailed() override { _heard.emplace_back("invites failed"); }
    void addInternetConnectivityError() override { _heard.emplace_back("connection lost"); }
    void launchGameInOnlinePlay(const std::string& gameID) override { _heard.push_back("launch " + gameID); }
    void inviteNoLongerExists() override { _heard.emplace_back("invite gone"); }
    void inviteNotAccepted(const std::string& gameID) override { _heard.push_back("not accepted " + gameID); }
    void returnToOnlineGamesList() override { _heard.emplace_back("list"); }
    void gameNotRemoved(const std::string& gameID) override { _heard.push_back("not removed " + gameID); }
    /// For the hub and the match alike.
    bool gameNotListed(const std::string& gameID) override
    {
        _heard.push_back("not listed " + gameID);
        return true;
    }
    void updateTurns(int count) override { _heard.push_back("turns " + std::to_string(count)); }
    void pollEnded() override { _heard.emplace_back("poll ended"); }
    void refreshPlayerText() override { _heard.emplace_back("names"); }
    void otherPlayerSurrendered(int seat) override { _heard.push_back("surrender " + std::to_string(seat)); }
    void setVictoryScreenChangeInScore(int change) override
    {
        _heard.push_back("score " + std::to_string(change));
    }

    Owner _screens;
    Texts _heard;
    Texts _pushes;
};

/// The real server and any number of clients.
class OnlineWorld : public testing::Test, protected StoredRecords {
protected:
    /// A signed-in player whose id and nickname are the name.
    OnlineClient& join(const std::string& name);
    /// Runs all clients side by side until none has a request left.
    void settle();

    /// A begun game, with both players' matches open.
    std::string startGame(OnlineClient& creator, OnlineClient& joiner, bool ranked = false);
    /// The results of a game that seat 0 has won.
    static std::vector<OnlinePlayerRankData> firstSeatWins(const std::string& first,
                                                           const std::string& second);

    std::list<OnlineClient> clients;
};

}  // namespace zorvanek::test

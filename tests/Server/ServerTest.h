#pragma once

#include "Server/Storage/Database.h"
#include "Support/ApiClient.h"
#include "Support/ServerProcess.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zorvanek::test {

inline const std::string GAMES = "/v1/records/GameEntity";
inline const std::string GAME = GAMES + "/g1";

/// A waiting game at `GAME` that the game can read, with ann in its first seat and the properties given.
inline std::string gameBody(std::string_view properties = "")
{
    return fmt::format(
        R"({{"id":"g1","numOfPlayers":2,"players":["ann"],"playerNicknames":["Ann"],"colors":[0],)"
        R"("seenEndGame":[false],"surrenders":[false],)"
        R"("statusAndRankedAndRandom":"0|false|false","statusAndRanked":"0|false"{}{}}})",
        properties.empty() ? "" : ",", properties);
}

/// A fresh server and a signed-in player.
class ServerTest : public testing::Test {
protected:
    /// Changes the file behind the server's back, as time or an operator would.
    void editDatabase(server::storage::Sql script)
    {
        server::storage::Database(server.database(), server::storage::Database::Access::ReadWrite)
            .runScript(script);
    }

    ServerProcess server;
    ApiClient ann{server.port(), "ann"};
};

}  // namespace zorvanek::test

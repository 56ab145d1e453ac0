// Two copies of the game on one fresh save folder, signing in at once against the real server.
#include "Game/OnlinePlay/Match/DriveProcess.h"
#include "Platform/SaveStore.h"
#include "Server/Storage/Database.h"
#include "Support/ServerProcess.h"
#include "Support/TempDir.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace zorvanek::test {
namespace {

using nlohmann::json;

/// Every identity that has signed in.
std::vector<std::string> playersKnownTo(const ServerProcess& server)
{
    server::storage::Database database(server.database(), server::storage::Database::Access::ReadOnly);
    std::vector<std::string> players;
    for (auto rows = database.query("SELECT id FROM players"); rows.next();)
        players.push_back(rows.text(0));
    return players;
}

std::string valueIn(DriveProcess& copy, const std::string& key)
{
    return json::parse(copy.ask("get " + json(key).dump()))["value"].get<std::string>();
}

TEST(TwoCopies, SigningInTogetherOnAFreshSaveEndAsOnePlayer)
{
    const ServerProcess server;
    const TempDir dir;
    const std::vector<std::string> arguments{"--resolution", "800x480",    "--backend",
                                             server.url(),   "--data-dir", dir.path()};
    std::optional<DriveProcess> ann(arguments);
    std::optional<DriveProcess> bob(arguments);
    // Both have read the fresh save and ask for a nickname before either answers, so Bob's copy makes its
    // identity after Ann's has saved hers, from a save that held none when it read it: the race that two
    // players who answer at the same moment run, in an order that does not depend on the machine's speed.
    for (DriveProcess* copy : {&*ann, &*bob})
        for (const char* command : {R"(wait "Please create a nickname")", "frames 20"})
            copy->ask(command);
    for (const auto& [copy, name] : {std::pair{&*ann, "Ann"}, std::pair{&*bob, "Bob"}})
        for (const std::string& command : {"type " + json(name).dump(), std::string(R"(tap "Ok")")})
            copy->ask(command);
    for (DriveProcess* copy : {&*ann, &*bob})
        copy->ask("frames 60");

    const std::string id = valueIn(*ann, "sOnlineID");
    const std::string secret = valueIn(*ann, "sOnlineSecret");
    EXPECT_EQ(valueIn(*bob, "sOnlineID"), id);
    EXPECT_EQ(valueIn(*bob, "sOnlineSecret"), secret);
    ann.reset();
    bob.reset();
    const SaveStore saved(dir.path());
    EXPECT_EQ(saved.getText("sOnlineID"), id);
    EXPECT_EQ(saved.getText("sOnlineSecret"), secret);
    EXPECT_THAT(playersKnownTo(server), testing::ElementsAre(id));

    // The next start signs in as that player, without asking again.
    DriveProcess restarted(arguments);
    restarted.ask(R"(wait "Welcome Back")");
    restarted.ask("frames 60");
    EXPECT_EQ(valueIn(restarted, "sOnlineID"), id);
    EXPECT_THAT(playersKnownTo(server), testing::ElementsAre(id));
}

}  // namespace
}  // namespace zorvanek::test

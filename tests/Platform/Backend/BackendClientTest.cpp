/*
 * Runs a `BackendClient` against a real server process, with a fixture that logs in before each
 * test and turns a load's callback into a return value. Replies arrive while `waitUntilIdle` runs,
 * not inside the call. Stopping and starting the server between calls makes the outages and the
 * lost session. A separate test checks the arguments that a desktop notification hands to its
 * program.
 */
#include "Platform/Backend/BackendClient.h"

#include "BuildSettings.h"
#include "Platform/Backend/DesktopNotifier.h"
#include "Support/ApiClient.h"
#include "Support/ServerProcess.h"
#include "Support/StandInProgram.h"

#include <gmock/gmock.h>

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;

class Backend : public testing::Test {
protected:
    Backend()
    {
        client.session().loginWithKey("ann", "secret", owner,
                                      [](const std::string& error) { EXPECT_EQ(error, ""); });
        http.waitUntilIdle(60s);
    }

    BackendReply load(BackendClient& from, const RecordPath& record)
    {
        std::optional<BackendReply> result;
        from.load(record, owner, [&](const BackendReply& reply) { result = reply; });
        EXPECT_FALSE(result) << "answered from inside the call";
        http.waitUntilIdle(60s);
        return result.value();
    }

    void create(const RecordPath& record)
    {
        // The temporary owner dies as this statement ends, so the write must go through with
        // nobody left to hear of it.
        client.create(record, R"({"id":")" + record.id + R"("})", Delivery::Queued, Owner(),
                      [](const BackendReply&) { FAIL() << "its owner is gone"; });
    }

    /// A record that any player may write.
    const RecordPath profile{"PlayerEntity", "g"};
    // The client's initializer uses `server` and `http`, so both must stay declared above it.
    ServerProcess server;
    HttpClient http;
    BackendClient client{http, {server.url() + '/', settings::GAME_ID, settings::GAME_KEY}};
    Owner owner;
};

TEST_F(Backend, TellsAMissingRecordFromARefusalFromAnOutage)
{
    const BackendReply missing = load(client, profile);
    EXPECT_FALSE(missing.json);
    EXPECT_EQ(missing.error, "");

    client.session().loginAsGuest();
    EXPECT_THAT(load(client, profile).error, testing::StartsWith("HTTP 401"));

    BackendClient nowhere(http, {});
    EXPECT_EQ(load(nowhere, profile).error, "IO Error #2032");
}

TEST_F(Backend, ARefusedWriteDoesNotHoldUpTheQueue)
{
    create({"ServerEntity", "9"});
    create(profile);
    EXPECT_TRUE(load(client, profile).json);
}

TEST_F(Backend, LogsInAgainWhenTheServiceHasForgottenTheSession)
{
    server.stop();
    // The client keeps its old session while the database that knew it goes, so the write gets
    // through only after a new login.
    std::filesystem::remove(server.database());
    server.start();
    create(profile);
    EXPECT_TRUE(load(client, profile).json);
}

TEST_F(Backend, QueuedWritesGetALimitedTimeAtExit)
{
    server.stop();
    create(profile);
    // With the server down the write cannot leave, and it has to stay queued for the second
    // `finish`.
    EXPECT_FALSE(client.finish(50ms));
    server.start();
    EXPECT_TRUE(client.finish(60s));
    EXPECT_EQ(ApiClient(server.port(), "bo").get("/v1/records/PlayerEntity/g").status, 200);
}

TEST(DesktopNotification, ShowsAnotherPlayersTextAsItIs)
{
    DesktopNotifier notifier;
    {
        const StandInProgram other("not-a-notifier");
        notifier.show("nothing happens without the program");
    }
    const StandInProgram program("notify-send");
    // The `--` keeps the leading `-u` from being read as an option. Markup characters and the
    // backslash arrive escaped, while `$(true)` arrives as typed because no shell expands it.
    notifier.show(R"(-u <a href="x">$(true) & \074)");
    EXPECT_THAT(program.calls(), testing::EndsWith(R"(-- Zorvanek -u &lt;a href="x"&gt;$(true) &amp; \\074)"
                                                   "\n"));
}

}  // namespace
}  // namespace zorvanek::test

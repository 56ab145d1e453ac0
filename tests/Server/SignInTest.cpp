#include "BuildSettings.h"
#include "Server/Api/SignInLimit.h"
#include "Server/ServerTest.h"
#include "Server/Support/Limits.h"

#include <nlohmann/json.hpp>

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;
using server::SignInLimit;
namespace limits = server::limits;
using testing::HasSubstr;

TEST(SignInLimit, GivesABurstThenOneAnIntervalToEachPartyAndStaysBounded)
{
    SignInLimit limit;
    const SignInLimit::Clock::time_point start;
    for (int drawn = 0; drawn < limits::SIGN_IN_BURST; ++drawn)
        ASSERT_EQ(limit.draw("flood", start), std::nullopt) << drawn;
    EXPECT_EQ(limit.draw("flood", start), 1s);
    EXPECT_EQ(limit.draw("flood", start + 500ms), 1s) << "a wait is rounded up to whole seconds";
    EXPECT_EQ(limit.draw("neighbour", start), std::nullopt);

    EXPECT_EQ(limit.draw("flood", start + limits::SIGN_IN_INTERVAL), std::nullopt);
    EXPECT_EQ(limit.draw("flood", start + limits::SIGN_IN_INTERVAL), 1s);
    const auto later = start + 3 * limits::SIGN_IN_INTERVAL;
    EXPECT_EQ(limit.draw("flood", later), std::nullopt);
    EXPECT_EQ(limit.draw("flood", later), std::nullopt);
    EXPECT_EQ(limit.draw("flood", later), 1s);

    // Time makes the whole allowance again, and no more than that.
    const auto rested = later + 1h;
    for (int drawn = 0; drawn < limits::SIGN_IN_BURST; ++drawn)
        ASSERT_EQ(limit.draw("flood", rested), std::nullopt) << drawn;
    EXPECT_EQ(limit.draw("flood", rested), 1s);

    // A party more than it keeps in debt lets off the one whose debt ends first.
    const auto drain = [&limit](const std::string& party, SignInLimit::Clock::time_point now) {
        for (int drawn = 0; drawn < limits::SIGN_IN_BURST; ++drawn)
            ASSERT_EQ(limit.draw(party, now), std::nullopt) << party;
    };
    for (std::size_t party = 1; party < limits::SIGN_IN_CLIENTS; ++party)
        drain(std::to_string(party), rested + 1ms);
    EXPECT_EQ(limit.draw("flood", rested + 1ms), 1s);
    drain("one too many", rested + 1ms);
    EXPECT_EQ(limit.draw("flood", rested + 1ms), std::nullopt);
    EXPECT_EQ(limit.draw("2", rested + 1ms), 1s)
        << "the flood's return let off the first of the others alone";
}

/// A sign-in from `from`, an address of this machine, with the game id and key as built unless said.
HttpAnswer signInFrom(int port, const std::string& from, std::string_view player, std::string_view secret,
                      std::string_view gameKey = settings::GAME_KEY)
{
    HttpConnection connection(port, from);
    connection.send(ApiClient(port).compose(
        "POST", "/v1/sessions",
        fmt::format(R"({{"gameId":"{}","gameKey":"{}","playerId":"{}","secret":"{}"}})", settings::GAME_ID,
                    gameKey, player, secret)));
    return connection.receive();
}

std::int64_t count(const ServerProcess& server, server::storage::Sql query)
{
    server::storage::Database database(server.database(), server::storage::Database::Access::ReadOnly);
    server::storage::Rows rows = database.query(query);
    rows.next();
    return rows.integer(0);
}

TEST_F(ServerTest, NewPlayersFromOneAddressComeInABurstThenOneASecond)
{
    constexpr int FLOOD = 150;
    constexpr double SLACK = 3;
    const std::string flooding = "127.0.0.2";
    ASSERT_EQ(signInFrom(server.port(), flooding, "resident", "secret").status, 200);

    const auto start = std::chrono::steady_clock::now();
    int made = 0;
    HttpAnswer refused;
    for (int number = 0; number < FLOOD; ++number) {
        const HttpAnswer answer =
            signInFrom(server.port(), flooding, fmt::format("new-{}", number), "secret");
        ASSERT_THAT(answer.status, testing::AnyOf(200, 429)) << answer.body;
        made += answer.status == 200;
        if (answer.status == 429)
            refused = answer;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(made, limits::SIGN_IN_BURST - 1);
    EXPECT_LE(made, limits::SIGN_IN_BURST + elapsed.count() + SLACK);
    EXPECT_EQ(count(server, "SELECT count(*) FROM players"), made + 2) << "ann, and the resident";
    EXPECT_THAT(refused.body, HasSubstr(R"({"error":"too many new players)"));
    EXPECT_EQ(refused.retryAfter, "1");

    // A player who exists signs in from there all the same, and others from elsewhere.
    EXPECT_EQ(signInFrom(server.port(), flooding, "resident", "secret").status, 200);
    EXPECT_EQ(signInFrom(server.port(), "127.0.0.3", "newcomer", "secret").status, 200);
    EXPECT_EQ(ann.get("/v1/health").status, 200);
}

TEST_F(ServerTest, FailedSignInsFromOneAddressAreLimitedAsNewPlayersAre)
{
    constexpr int TRIES = 60;
    const struct {
        std::string from;
        std::string secret;
        std::string gameKey;
    } failures[] = {
        {"127.0.0.2", "guessed", settings::GAME_KEY},
        {"127.0.0.3", "secret-of-ann", "guessed"},
    };
    for (const auto& [from, secret, gameKey] : failures) {
        SCOPED_TRACE(from);
        int refused = 0;
        for (int number = 0; number < TRIES; ++number) {
            const int status = signInFrom(server.port(), from, "ann", secret, gameKey).status;
            ASSERT_THAT(status, testing::AnyOf(401, 429));
            refused += status == 429;
        }
        EXPECT_GT(refused, 0);
        EXPECT_EQ(signInFrom(server.port(), from, "ann", "secret-of-ann").status, 200);
        EXPECT_EQ(signInFrom(server.port(), from, "not-yet", "secret").status, 429);
    }
}

TEST_F(ServerTest, APlayerKeepsItsNewestTenSessions)
{
    constexpr int SESSIONS_KEPT = 10;
    ann.put("/v1/records/PlayerEntity/ann", R"({"id":"ann"})");
    // Within a second or two, as copies of the game that start together sign in.
    std::vector<ApiClient> copies;
    for (int copy = 0; copy <= SESSIONS_KEPT; ++copy)
        copies.emplace_back(server.port(), "ann");
    EXPECT_EQ(ann.get("/v1/records/PlayerEntity/ann").status, 401);
    EXPECT_EQ(copies[0].get("/v1/records/PlayerEntity/ann").status, 401);
    for (std::size_t copy = 1; copy < copies.size(); ++copy)
        EXPECT_EQ(copies[copy].get("/v1/records/PlayerEntity/ann").status, 200) << copy;
    EXPECT_EQ(count(server, "SELECT count(*) FROM sessions"), SESSIONS_KEPT);

    // A file from before the index by player gets it, and its piles of sessions go at the next sign-in.
    server.stop();
    editDatabase(R"(
        DROP INDEX sessions_by_player;
        ALTER TABLE sessions DROP COLUMN number;
        WITH RECURSIVE pile(number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM pile WHERE number < 1000)
        INSERT INTO sessions SELECT 'old-' || number, 'ann', unixepoch() + number FROM pile;
    )");
    server.start();
    EXPECT_EQ(count(server, "SELECT count(*) FROM sqlite_schema WHERE name = 'sessions_by_player'"), 1);
    ApiClient again(server.port(), "ann");
    EXPECT_EQ(again.get("/v1/records/PlayerEntity/ann").status, 200);
    EXPECT_EQ(count(server, "SELECT count(*) FROM sessions"), SESSIONS_KEPT);
}

TEST_F(ServerTest, AWriteIsCheckedOnceAsItsHeadComes)
{
    const std::string game = ann.compose("PUT", GAME, gameBody(), {"Expect: 100-continue"});
    const std::size_t head = game.find("\r\n\r\n") + 4;
    HttpConnection writing(server.port());
    ASSERT_TRUE(writing.send(game.substr(0, head)));
    ASSERT_EQ(writing.receive().status, 100) << "the head was taken, and its token checked";
    editDatabase("DELETE FROM sessions");
    ASSERT_TRUE(writing.send(game.substr(head)));
    EXPECT_EQ(writing.receive().status, 200);
    EXPECT_EQ(ann.get(GAME).status, 401);
}

}  // namespace
}  // namespace zorvanek::test

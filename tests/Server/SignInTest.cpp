#include "Server/ServerTest.h"

namespace zorvanek::test {
namespace {

std::int64_t count(const ServerProcess& server, server::Sql query)
{
    server::Database database(server.database(), server::Database::Access::ReadOnly);
    server::Rows rows = database.query(query);
    rows.next();
    return rows.integer(0);
}

TEST_F(ServerTest, APlayerKeepsItsNewestTenSessions)
{
    constexpr int SESSIONS_KEPT = 10;
    ann.put("/v1/records/PlayerEntity/ann", R"({"id":"ann"})");
    editDatabase("UPDATE sessions SET expires = expires - 60");  // as if signed in a minute ago
    std::vector<ApiClient> copies;
    for (int copy = 0; copy < SESSIONS_KEPT; ++copy)
        copies.emplace_back(server.port(), "ann");
    EXPECT_EQ(ann.get("/v1/records/PlayerEntity/ann").status, 401);
    for (ApiClient& copy : copies)
        EXPECT_EQ(copy.get("/v1/records/PlayerEntity/ann").status, 200);
    EXPECT_EQ(count(server, "SELECT count(*) FROM sessions"), SESSIONS_KEPT);

    // A file from before the index by player gets it, and its piles of sessions go at the next sign-in.
    server.stop();
    editDatabase(R"(
        DROP INDEX sessions_by_player;
        WITH RECURSIVE pile(number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM pile WHERE number < 1000)
        INSERT INTO sessions SELECT 'old-' || number, 'ann', unixepoch() + number FROM pile;
    )");
    server.start();
    EXPECT_EQ(count(server, "SELECT count(*) FROM sqlite_schema WHERE name = 'sessions_by_player'"), 1);
    ApiClient again(server.port(), "ann");
    EXPECT_EQ(again.get("/v1/records/PlayerEntity/ann").status, 200);
    EXPECT_EQ(count(server, "SELECT count(*) FROM sessions"), SESSIONS_KEPT);
}

}  // namespace
}  // namespace zorvanek::test

#include "Server/Storage/Accounts.h"
#include "Server/Storage/Schema.h"
#include "Support/TempDir.h"

#include <gmock/gmock.h>

namespace zorvanek::test {
namespace {

using server::storage::Database;
using server::storage::SessionCache;
using namespace std::chrono_literals;

TEST(SessionCache, RefusesASessionFromTheSecondItExpiresOrIsChangedElsewhere)
{
    const TempDir folder;
    Database writer = server::storage::openForWriting(folder.path() / "server.db");
    const std::string token = *server::storage::signIn(writer, "ann", "secret");
    Database reader(folder.path() / "server.db", Database::Access::ReadOnly);
    SessionCache cache;
    const auto playerAt = [&](SessionCache::Clock::time_point now) {
        return reader.read([&] { return cache.playerOf(reader, token, now); });
    };

    const auto now = SessionCache::Clock::now();
    const auto expiry = std::chrono::floor<std::chrono::seconds>(now) + std::chrono::days(30);
    EXPECT_EQ(playerAt(now), "ann");
    EXPECT_EQ(playerAt(expiry - 1s), "ann");
    EXPECT_EQ(playerAt(expiry), std::nullopt);
    EXPECT_EQ(reader.read([&] { return cache.playerOf(reader, "another token", now); }), std::nullopt);

    writer.runScript("UPDATE sessions SET player = 'bob'");
    EXPECT_EQ(playerAt(now), "bob");
    writer.runScript("DELETE FROM sessions");
    EXPECT_EQ(playerAt(now), std::nullopt);
}

}  // namespace
}  // namespace zorvanek::test

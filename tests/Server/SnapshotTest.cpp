#include "Server/Storage/Database.h"
#include "Server/Storage/Schema.h"
#include "Support/TempDir.h"

#include <gmock/gmock.h>

namespace zorvanek::test {
namespace {

using server::storage::Database;

struct Snapshots : testing::Test {
    std::int64_t sessions()
    {
        server::storage::Rows rows = reader.query("SELECT count(*) FROM sessions");
        rows.next();
        return rows.integer(0);
    }

    TempDir folder;
    Database writer = server::storage::openForWriting(folder.path() / "server.db");
    Database reader{folder.path() / "server.db", Database::Access::ReadOnly};
};

TEST_F(Snapshots, AReadSeesOneSnapshotWhateverIsCommittedMeanwhileAndItsNumberTellsOfTheCommit)
{
    const auto [before, during, version] = reader.read([&] {
        const std::int64_t first = sessions();
        writer.runScript("INSERT INTO sessions (token_hash, player, expires) VALUES ('first', 'ann', 0)");
        return std::tuple(first, sessions(), reader.snapshotVersion());
    });
    EXPECT_EQ(before, 0);
    EXPECT_EQ(during, 0);

    const auto [after, laterVersion] =
        reader.read([&] { return std::pair(sessions(), reader.snapshotVersion()); });
    EXPECT_EQ(after, 1);
    EXPECT_NE(laterVersion, version);
    EXPECT_EQ(reader.read([&] { return reader.snapshotVersion(); }), laterVersion);
    EXPECT_THROW(reader.snapshotVersion(), std::logic_error);
}

TEST_F(Snapshots, AReadWithinAReadIsRefusedAndAFailedReadLetsGoOfItsSnapshot)
{
    reader.read([&] {
        EXPECT_THROW(reader.read([] { return 0; }), std::logic_error);
        writer.runScript("INSERT INTO sessions (token_hash, player, expires) VALUES ('first', 'ann', 0)");
        EXPECT_EQ(sessions(), 0);
        return 0;
    });

    EXPECT_THROW(reader.read([]() -> int { throw std::runtime_error("failed"); }), std::runtime_error);
    writer.runScript("INSERT INTO sessions (token_hash, player, expires) VALUES ('second', 'bob', 0)");
    EXPECT_EQ(reader.read([&] { return sessions(); }), 2);
}

}  // namespace
}  // namespace zorvanek::test

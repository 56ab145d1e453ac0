#include "Records/Shapes.h"
#include "Server/ServerTest.h"
#include "Server/Support/Limits.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <future>
#include <source_location>

namespace zorvanek::test {
namespace {

using testing::HasSubstr;
namespace limits = server::limits;

const std::string PLAYERS = "/v1/records/PlayerEntity";
/// New records of this size fill a quota in some hundreds of saves, and leave room to grow.
constexpr std::size_t FLOOD_BYTES = 200 * limits::KIB;
/// Connections of one player, each with a session of its own: fewer than the player may keep.
constexpr int WRITERS = 8;

/// A player record of about `bytes`, which any player may write.
std::string padded(std::string_view id, std::size_t bytes)
{
    return fmt::format(R"({{"id":"{}","padding":"{:{}}"}})", id, "", bytes);
}

std::string pathOf(std::string_view id)
{
    return fmt::format("{}/{}", PLAYERS, id);
}

std::uintmax_t storedOnDisk(const ServerProcess& server)
{
    std::error_code absent;
    const std::uintmax_t log = std::filesystem::file_size(server.database().string() + "-wal", absent);
    return std::filesystem::file_size(server.database()) + (absent ? 0 : log);
}

struct Flood {
    std::vector<std::string> saved;
    /// The answer that stopped each writer, or its last acknowledgement where none did.
    std::vector<HttpAnswer> ends;
};

/// New records of `bytes` from the player on `WRITERS` connections at once, until each writer is refused or
/// all of them together have saved twice the quota.
Flood flood(int port, std::string_view player, std::size_t bytes)
{
    std::atomic<std::int64_t> left = 2 * limits::PLAYER_QUOTA_BYTES / static_cast<std::int64_t>(bytes);
    std::vector<std::future<std::pair<std::vector<std::string>, HttpAnswer>>> writers;
    for (int writer = 0; writer < WRITERS; ++writer)
        writers.push_back(std::async(
            std::launch::async, [&left, bytes, writer, client = ApiClient(port, player)]() mutable {
                std::vector<std::string> saved;
                for (int number = 0;; ++number) {
                    const std::string id = fmt::format("flood-{}-{}", writer, number);
                    HttpAnswer answer = client.put(pathOf(id), padded(id, bytes));
                    if (answer.status != 200 || --left <= 0)
                        return std::pair(saved, answer);
                    saved.push_back(id);
                }
            }));
    Flood flood;
    for (auto& writer : writers) {
        auto [saved, end] = writer.get();
        flood.saved.insert(flood.saved.end(), saved.begin(), saved.end());
        flood.ends.push_back(end);
    }
    return flood;
}

void expectOverQuota(const HttpAnswer& answer, std::source_location at = std::source_location::current())
{
    SCOPED_TRACE(testing::Message() << "from line " << at.line());
    EXPECT_EQ(answer.status, 507);
    EXPECT_THAT(nlohmann::json::parse(answer.body, nullptr, false).value("error", ""), HasSubstr("quota"));
}

TEST(Quota, BoundsWhatOnePlayerStoresAndTakesEverySaveThatDoesNotGrow)
{
    ServerProcess server;
    ApiClient flooder(server.port(), "flooder");
    ApiClient bo(server.port(), "bo");
    const std::uintmax_t before = storedOnDisk(server);

    const Flood flooded = flood(server.port(), "flooder", FLOOD_BYTES);
    for (const HttpAnswer& end : flooded.ends)
        expectOverQuota(end);
    const auto savedBytes = static_cast<std::int64_t>(flooded.saved.size() * FLOOD_BYTES);
    ASSERT_LE(savedBytes, limits::PLAYER_QUOTA_BYTES);
    EXPECT_GT(savedBytes, limits::PLAYER_QUOTA_BYTES - 2 * static_cast<std::int64_t>(FLOOD_BYTES))
        << "the quota, and nothing else, stopped the flood";
    EXPECT_LE(storedOnDisk(server) - before, 256 * limits::MIB);
    ASSERT_GE(flooded.saved.size(), 4U);
    const std::string& grown = flooded.saved[0];
    const std::string& takenOver = flooded.saved[1];
    const std::string& shrunk = flooded.saved[2];
    const std::string& removed = flooded.saved[3];

    // What is left of the quota is less than a record of a kilobyte takes.
    for (std::size_t bytes = FLOOD_BYTES / 2; bytes >= limits::KIB; bytes /= 2)
        for (int number = 0;; ++number) {
            const std::string id = fmt::format("rest-{}-{}", bytes, number);
            const HttpAnswer answer = flooder.put(pathOf(id), padded(id, bytes));
            if (answer.status != 200) {
                expectOverQuota(answer);
                break;
            }
        }

    EXPECT_EQ(flooder.put(pathOf(grown), padded(grown, FLOOD_BYTES)).status, 200)
        << "a save as large as before";
    expectOverQuota(flooder.put(pathOf(grown), padded(grown, FLOOD_BYTES + 2 * limits::KIB)));
    EXPECT_EQ(bo.put(pathOf("bo"), padded("bo", FLOOD_BYTES)).status, 200) << "each player has a quota";

    // A record that another player grows counts against that player from then on, so the flooder has room
    // again, and nobody can fill another player's quota.
    EXPECT_EQ(bo.put(pathOf(takenOver), padded(takenOver, FLOOD_BYTES + limits::KIB)).status, 200);
    EXPECT_EQ(flooder.put(pathOf("half"), padded("half", FLOOD_BYTES / 2)).status, 200);
    // What is left of the room is less than this, by the kilobyte that the records of a kilobyte could not
    // take above.
    const std::string more = padded("more", FLOOD_BYTES / 2 + 2 * limits::KIB);
    expectOverQuota(flooder.put(pathOf("more"), more));

    // Room that a removal or a smaller save gives back can be used again.
    const ApiClient::Headers retried = {"Idempotency-Key: after-removal"};
    expectOverQuota(flooder.put(pathOf("after-removal"), padded("after-removal", FLOOD_BYTES), retried));
    EXPECT_EQ(flooder.remove(pathOf(removed)).status, 200);
    EXPECT_EQ(flooder.put(pathOf("after-removal"), padded("after-removal", FLOOD_BYTES), retried).status, 200)
        << "a refusal for want of room is not remembered as the answer to the key";
    expectOverQuota(flooder.put(pathOf("more"), more));
    EXPECT_EQ(flooder.put(pathOf(shrunk), padded(shrunk, limits::KIB)).status, 200);
    EXPECT_EQ(flooder.put(pathOf("more"), more).status, 200);
}

TEST(Quota, CountsTheRecordsOfADatabaseThatCountedNone)
{
    constexpr std::size_t PLANTED_BYTES = 250'000;
    // Just past the quota, which one record fewer is not.
    const std::int64_t planted = limits::PLAYER_QUOTA_BYTES / static_cast<std::int64_t>(PLANTED_BYTES) + 1;
    ServerProcess server;
    ApiClient(server.port(), "ann").put(pathOf("mine"), padded("mine", limits::KIB));
    server.stop();
    {
        // As the last version that counted nothing left it.
        server::storage::Database database(server.database(), server::storage::Database::Access::ReadWrite);
        database.transact([&] {
            if (database.query("SELECT 1 FROM pragma_table_info('records') WHERE name = 'holder'").next())
                database.runScript(R"(
                    ALTER TABLE records DROP COLUMN holder;
                    ALTER TABLE records DROP COLUMN stored_bytes;
                    DROP TABLE storage_used;
                )");
            database.runScript("PRAGMA user_version = 4");
            for (std::int64_t number = 0; number < planted; ++number) {
                const std::string id = fmt::format("planted-{}", number);
                database.run("INSERT INTO records (type, id, revision, body, creator) VALUES "
                             "('PlayerEntity', ?, 1, ?, 'ann')",
                             id, padded(id, PLANTED_BYTES));
            }
        });
    }
    server.start();
    ApiClient ann(server.port(), "ann");

    expectOverQuota(ann.put(pathOf("new"), padded("new", limits::KIB)));
    EXPECT_EQ(ann.put(pathOf("mine"), padded("mine", limits::KIB)).status, 200);
    EXPECT_EQ(ApiClient(server.port(), "bo").put(pathOf("bo"), padded("bo", limits::KIB)).status, 200);
    EXPECT_EQ(ann.remove(pathOf("planted-0")).status, 200);
    EXPECT_EQ(ann.put(pathOf("new"), padded("new", limits::KIB)).status, 200);
}

std::int64_t countOf(const ServerProcess& server, server::storage::Sql sql)
{
    server::storage::Database database(server.database(), server::storage::Database::Access::ReadOnly);
    server::storage::Rows rows = database.query(sql);
    rows.next();
    return rows.integer(0);
}

ApiClient::Headers keyed(std::string_view key, std::string_view etag)
{
    return {fmt::format("Idempotency-Key: {}", key), fmt::format("If-Match: {}", etag)};
}

TEST(Quota, APlayerKeepsItsNewestReceiptsAndARetryPastThemMeetsTheRevision)
{
    ServerProcess server;
    ApiClient ann(server.port(), "ann");
    ApiClient bo(server.port(), "bo");
    const std::string record = padded("ann", limits::KIB);
    const std::string first = ann.put(pathOf("ann"), record).etag;
    const HttpAnswer boSaved = bo.put(pathOf("bo"), padded("bo", limits::KIB), {"Idempotency-Key: bo"});

    // As the game saves: each with a key of its own and the revision that it read. None of them grows.
    std::string etag = first;
    std::vector<std::string> etags;
    for (std::int64_t number = 0; number < 3 * limits::RECEIPTS_PER_PLAYER; ++number) {
        const HttpAnswer answer = ann.put(pathOf("ann"), record, keyed(std::to_string(number), etag));
        ASSERT_EQ(answer.status, 200);
        etags.push_back(etag = answer.etag);
    }
    EXPECT_EQ(countOf(server, "SELECT count(*) FROM receipts"), limits::RECEIPTS_PER_PLAYER + 1);

    const std::int64_t newest = 3 * limits::RECEIPTS_PER_PLAYER - 1;
    const std::int64_t oldestKept = newest - limits::RECEIPTS_PER_PLAYER + 1;
    const HttpAnswer again =
        ann.put(pathOf("ann"), record, keyed(std::to_string(oldestKept), etags[oldestKept - 1]));
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.etag, etags[oldestKept]) << "the answer that it had";
    EXPECT_EQ(ann.put(pathOf("ann"), record, keyed("0", first)).status, 412)
        << "a retry whose receipt went is a new save, and its revision is no longer the record's";
    EXPECT_EQ(bo.put(pathOf("bo"), padded("bo", limits::KIB), {"Idempotency-Key: bo"}).etag, boSaved.etag)
        << "another player's receipt stays";
}

TEST(Quota, APlayerOwnsItsNewestMailboxesAndANewDeviceAlwaysGetsOne)
{
    constexpr std::int64_t MORE = 5;
    const auto device = [](std::int64_t number) { return fmt::format("/v1/push/device-{}", number); };
    ServerProcess server;
    ApiClient ann(server.port(), "ann");
    ApiClient bo(server.port(), "bo");
    const std::string message(records::MOST_PUSH_BYTES, 'm');
    EXPECT_EQ(bo.get("/v1/push/bo").body, "[]");

    for (std::int64_t number = 0; number < limits::MAILBOXES_PER_PLAYER; ++number) {
        ASSERT_EQ(ann.get(device(number)).body, "[]");
        bo.post("/v1/push", fmt::format("deviceToken=device-{}&message={}", number, message));
    }
    for (std::int64_t number = limits::MAILBOXES_PER_PLAYER; number < limits::MAILBOXES_PER_PLAYER + MORE;
         ++number)
        EXPECT_EQ(ann.get(device(number)).body, "[]") << "a new device";
    EXPECT_EQ(countOf(server, "SELECT count(*) FROM mailboxes"), limits::MAILBOXES_PER_PLAYER + 1);
    EXPECT_EQ(countOf(server, "SELECT count(*) FROM messages"), limits::MAILBOXES_PER_PLAYER - MORE)
        << "what waited in the dropped mailboxes went with them";

    EXPECT_EQ(ann.get(device(MORE)).body, fmt::format(R"(["{}"])", message)) << "the oldest kept";
    EXPECT_EQ(ann.get(device(0)).body, "[]") << "a dropped mailbox is claimed again";
    bo.post("/v1/push", "deviceToken=device-0&message=again");
    EXPECT_EQ(ann.get(device(0)).body, R"(["again"])");
    EXPECT_EQ(bo.get("/v1/push/bo").body, "[]") << "another player's mailbox stays";
    EXPECT_EQ(ann.get("/v1/push/bo").status, 403);
}

TEST(Quota, ASendersMessagesWaitingAnywhereAreItsNewest)
{
    constexpr std::int64_t MORE = 100;
    ServerProcess server;
    ApiClient cy(server.port(), "cy");
    ApiClient dee(server.port(), "dee");
    // More room in the mailboxes together than the sender may fill, so that their own cap drops nothing.
    std::vector<std::string> devices;
    for (const char* owner : {"ann", "bo"}) {
        ApiClient client(server.port(), owner);
        for (std::int64_t number = 0; number < limits::MAILBOXES_PER_PLAYER; ++number)
            ASSERT_EQ(
                client.get("/v1/push/" + devices.emplace_back(fmt::format("{}-{}", owner, number))).body,
                "[]");
    }
    EXPECT_EQ(dee.post("/v1/push", "deviceToken=ann-0&message=first").status, 200);

    for (std::int64_t number = 0; number < limits::MESSAGES_PER_SENDER + MORE; ++number)
        ASSERT_EQ(cy.post("/v1/push", fmt::format("deviceToken={}&message={}",
                                                  devices[number % std::ssize(devices)], number))
                      .status,
                  200);
    EXPECT_EQ(countOf(server, "SELECT count(*) FROM messages"), limits::MESSAGES_PER_SENDER + 1);

    ApiClient ann(server.port(), "ann");
    const std::int64_t newest = limits::MESSAGES_PER_SENDER + MORE - 1;
    const auto waiting =
        nlohmann::json::parse(ann.get("/v1/push/" + devices[newest % std::ssize(devices)]).body);
    ASSERT_FALSE(waiting.empty());
    EXPECT_EQ(waiting.back(), std::to_string(newest));
    EXPECT_EQ(nlohmann::json::parse(ann.get("/v1/push/ann-0").body).front(), "first")
        << "another sender's message stays";
}

TEST(Quota, BoundsTheReceiptsAndMailboxesOfADatabaseThatKnewNoOwners)
{
    ServerProcess server;
    ApiClient(server.port(), "ann").get("/v1/push/old-phone");
    const HttpAnswer saved = ApiClient(server.port(), "ann")
                                 .put(pathOf("ann"), padded("ann", limits::KIB), {"Idempotency-Key: old"});
    server.stop();
    {
        // As the last version that bounded neither by player left them.
        server::storage::Database database(server.database(), server::storage::Database::Access::ReadWrite);
        database.transact([&] {
            if (database.query("SELECT 1 FROM pragma_table_info('receipts') WHERE name = 'player'").next())
                database.runScript(R"(
                    DROP INDEX receipts_by_player;
                    ALTER TABLE receipts DROP COLUMN player;
                    DROP INDEX mailboxes_by_owner;
                    ALTER TABLE mailboxes DROP COLUMN number;
                    DROP INDEX messages_by_sender;
                    ALTER TABLE messages DROP COLUMN sender;
                )");
            database.runScript("PRAGMA user_version = 6");
        });
    }
    server.start();
    ApiClient ann(server.port(), "ann");

    EXPECT_EQ(ann.put(pathOf("ann"), padded("ann", limits::KIB), {"Idempotency-Key: old"}).etag, saved.etag)
        << "the receipts of before are kept";
    EXPECT_EQ(ApiClient(server.port(), "bo").get("/v1/push/old-phone").status, 403);
    for (std::int64_t number = 0; number < limits::MAILBOXES_PER_PLAYER; ++number)
        ASSERT_EQ(ann.get(fmt::format("/v1/push/phone-{}", number)).body, "[]");
    EXPECT_EQ(ApiClient(server.port(), "bo").get("/v1/push/old-phone").body, "[]")
        << "the mailbox of before was the oldest, and went first";
    EXPECT_EQ(countOf(server, "SELECT count(*) FROM mailboxes"), limits::MAILBOXES_PER_PLAYER + 1);
}

}  // namespace
}  // namespace zorvanek::test

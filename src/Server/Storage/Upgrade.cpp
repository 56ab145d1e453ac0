/*
 * Three passes walk the records in order of `created`: one mends records and derives their keys,
 * one counts bytes for each player, and one turns text bodies into BLOBs. Each pass remembers the
 * last `created` that it handled, commits a batch, folds the log into the file and goes on until a
 * batch is empty. That position is kept in memory only, so a new run starts from the beginning and
 * relies on finished rows being left as they are.
 */
#include "Server/Storage/Upgrade.h"

#include "Records/Check.h"
#include "Records/Ids.h"
#include "Server/Storage/Indexing.h"
#include "Server/Storage/Quota.h"
#include "Server/Storage/Records.h"
#include "Server/Support/Log.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>

namespace zorvanek::server::storage {
namespace {

using Json = nlohmann::json;

/// A batch ends at whichever it reaches first. Its memory and its share of the log grow with its bodies,
/// and records of up to 256 KiB would take 1,000 of them far past the bound of the log.
constexpr std::int64_t BATCH_RECORDS = 1000;
// Checked before a row is fetched, so the last one may go past it. With bodies of 256 KiB a batch
// ends after 32 records.
constexpr std::size_t BATCH_BYTES = 8 * 1024 * 1024;

/// What the steps of an upgrade need of a record.
struct Row {
    // Serves as the row's key: updates find the row by it, and the next batch starts after it. Two
    // rows with the same value would be updated together, and one could be skipped at the end of a
    // batch.
    std::int64_t created;
    std::string type;
    std::string id;
    Content content;
    std::optional<std::string> creator;
    std::optional<std::string> holder;
};

// Empty only when no record is left after `created`: the byte count starts at 0, so one record is
// taken however large it is. The callers take an empty batch as the end.
std::vector<Row> batchAfter(Database& database, std::int64_t created)
{
    std::vector<Row> batch;
    std::size_t bytes = 0;
    // The size is tested before `next`, so no row is fetched and then dropped.
    for (Rows rows =
             database.query("SELECT created, type, id, body, key0, key1, creator, holder FROM records "
                            "WHERE created > ? ORDER BY created LIMIT ?",
                            created, BATCH_RECORDS);
         bytes < BATCH_BYTES && rows.next();) {
        batch.push_back({rows.integer(0), rows.text(1), rows.text(2),
                         Content{rows.text(3), Keys{optionalText(rows, 4), optionalText(rows, 5)}},
                         optionalText(rows, 6), optionalText(rows, 7)});
        bytes += batch.back().content.body.size();
    }
    return batch;
}

/// The game's creator, who alone writes its invitations: the player in its first seat.
std::optional<std::string> inviterOf(Database& database, const Json& invitation)
{
    // `at` and `get` throw where the field is missing or no string, so this is for invitations
    // that have passed the check of their shape.
    Rows rows =
        database.query("SELECT body FROM records WHERE type = ? AND id = ?",
                       std::string_view(records::GAME_ENTITY), invitation.at("gameID").get<std::string>());
    if (!rows.next())
        return std::nullopt;
    // A body that does not parse gives a discarded value instead of an exception. That is no
    // object, so it ends as a game without players, and the invitation stays without a creator.
    const Json game = Json::parse(rows.text(0), nullptr, /*allow_exceptions=*/false);
    const auto players = game.is_object() ? game.find("players") : game.end();
    if (players == game.end() || !players->is_array() || players->empty() || !players->front().is_string() ||
        !records::isId(players->front().get_ref<const std::string&>()))
        return std::nullopt;
    return players->front().get<std::string>();
}

void upgrade(Database& database, const Row& row)
{
    const Shape* type = records::findShape(row.type);
    Json record = Json::parse(row.content.body, nullptr, /*allow_exceptions=*/false);
    // Trimmed before the check for faults, so that a list that is merely too long does not cost
    // the record its keys.
    const auto mended = type ? records::withNewestEntries(*type, record) : std::nullopt;
    if (mended)
        record = *mended;
    if (!type || records::findFault(*type, record)) {
        // The body stays as it is. Keys that are NULL already are not written again, so a second
        // run leaves the row alone.
        if (row.content.keys != Keys{})
            database.run("UPDATE records SET key0 = NULL, key1 = NULL WHERE created = ?", row.created);
        return;
    }

    // An untrimmed record passes on its stored text rather than a new dump, which could differ in
    // spacing or order and count as a rewrite.
    const Content content = indexed(*type, record, mended ? record.dump() : row.content.body);
    std::optional<std::string> creator = row.creator;
    if (!creator && type->type == records::INVITE_ENTITY)
        creator = inviterOf(database, record);
    // Becomes 0 or 1 in the update: the revision goes up by one for a new body, and stays for new
    // keys or a new creator. The update leaves `stored_bytes` alone; `countStoredBytes` sets that.
    const bool rewritten = content.body != row.content.body;
    if (rewritten || content.keys != row.content.keys || creator != row.creator)
        database.run(
            "UPDATE records SET revision = revision + ?, body = CAST(? AS BLOB), key0 = ?, key1 = ?, "
            "creator = ? "
            "WHERE created = ?",
            std::int64_t{rewritten}, content.body, content.keys[0], content.keys[1], creator, row.created);
}

/// The last record of the next batch after `created` to store as a BLOB, or nothing past the last one.
std::optional<std::int64_t> blobBatchEnd(Database& database, std::int64_t created)
{
    // Is the `created` of the last row looked at, whether its body is a text or a BLOB already, so
    // the walk also gets past converted rows.
    std::optional<std::int64_t> end;
    std::size_t bytes = 0;
    for (Rows rows = database.query(
             "SELECT created, length(body) FROM records WHERE created > ? ORDER BY created LIMIT ?", created,
             BATCH_RECORDS);
         bytes < BATCH_BYTES && rows.next();) {
        end = rows.integer(0);
        bytes += static_cast<std::size_t>(rows.integer(1));
    }
    return end;
}

std::int64_t recordCount(Database& database)
{
    Rows rows = database.query("SELECT count(*) FROM records");
    // A count without grouping gives one row even for an empty table.
    rows.next();
    return rows.integer(0);
}

}  // namespace

void countStoredBytes(Database& database)
{
    logAlways(
        fmt::format("counting the stored bytes of the database's {} records against their players' quotas",
                    recordCount(database))
            .c_str());
    // Lives across the batches and holds one entry for each player, not for each record.
    std::map<std::string, std::int64_t, std::less<>> sums;
    for (std::int64_t last = 0;;) {
        bool done = false;
        database.transact([&] {
            const std::vector<Row> batch = batchAfter(database, last);
            for (const Row& row : batch) {
                // A record that nobody has made larger counts against its creator.
                const std::optional<std::string>& holder = row.holder ? row.holder : row.creator;
                // In the update below, `IS NOT` treats NULL as a value that can be compared; with
                // `<>` a row whose holder or count is still NULL would not match and would be left
                // out.
                const std::int64_t bytes = storedBytes(row.type, row.id, row.content);
                // Rewriting a large record costs its whole body, so only what changes is written.
                database.run("UPDATE records SET holder = ?1, stored_bytes = ?2 WHERE created = ?3 AND "
                             "(holder IS NOT ?1 OR stored_bytes IS NOT ?2)",
                             holder, bytes, row.created);
                // A record with neither holder nor creator gets its size stored but counts against
                // nobody.
                if (holder)
                    sums[*holder] += bytes;
            }
            done = batch.empty();
            // An empty batch has no last row to read, so the position stays.
            last = done ? last : batch.back().created;
        });
        if (done)
            break;
        // Outside the transaction, because SQLite cannot checkpoint while the same connection is
        // writing.
        database.checkpoint(Database::Checkpoint::Restart);
    }
    // The old totals stand until this commits. A player without records loses the row; one with
    // records of 300 and 200 bytes gets a single row of 500.
    database.transact([&] {
        database.run("DELETE FROM storage_used");
        for (const auto& [player, bytes] : sums)
            database.run("INSERT INTO storage_used (player, bytes) VALUES (?, ?)", player, bytes);
    });
}

void storeBodiesAsBlobs(Database& database)
{
    for (std::int64_t last = 0;;) {
        std::optional<std::int64_t> end;
        database.transact([&] {
            // Where the batch's rows have `created` 5, 9 and 12, the end is 12: the update covers
            // all after `last` up to and including 12, and the next batch starts after it. The
            // bodies are converted inside SQLite and never held here.
            end = blobBatchEnd(database, last);
            if (end)
                database.run("UPDATE records SET body = CAST(body AS BLOB) "
                             "WHERE created > ? AND created <= ? AND typeof(body) = 'text'",
                             last, *end);
        });
        if (!end)
            return;
        last = *end;
        database.checkpoint(Database::Checkpoint::Restart);
    }
}

void upgradeRecords(Database& database)
{
    logError(fmt::format("upgrading the database: deriving the keys of {} records again, trimming lists that "
                         "are too long and naming the inviters of old invitations",
                         recordCount(database))
                 .c_str());
    for (std::int64_t last = 0;;) {
        bool done = false;
        database.transact([&] {
            // Read in full before the first update, so no query is open over the rows while they
            // change.
            const std::vector<Row> batch = batchAfter(database, last);
            for (const Row& row : batch)
                upgrade(database, row);
            done = batch.empty();
            last = done ? last : batch.back().created;
        });
        if (done)
            return;
        database.checkpoint(Database::Checkpoint::Restart);
    }
}

}  // namespace zorvanek::server::storage

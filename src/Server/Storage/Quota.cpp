/*
 * Sizes records and keeps each player's running total in `storage_used`: `withinQuota` only reads
 * the total, and the writers in Records move it through `addHeld`.
 */
#include "Server/Storage/Quota.h"

#include "Server/Support/Limits.h"

namespace zorvanek::server::storage {
namespace {

std::int64_t sizeOf(std::string_view text)
{
    return static_cast<std::int64_t>(text.size());
}

std::int64_t heldBy(Database& database, const std::string& player)
{
    return database
        .firstRow(
            "SELECT bytes FROM storage_used WHERE player = ?",
            [](const Rows& rows) { return rows.integer(0); }, player)
        .value_or(0);
}

}  // namespace

std::int64_t storedBytes(std::string_view type, std::string_view id, const Content& content)
{
    // With a body of 100 bytes, a type of 10, an id of 5 and one key of 5, this gives 100 + 2 * 20
    // = 140, plus the overhead.
    std::int64_t indexed = sizeOf(type) + sizeOf(id);
    for (const auto& key : content.keys)
        indexed += key ? sizeOf(*key) : 0;
    return sizeOf(content.body) + 2 * indexed + limits::RECORD_OVERHEAD_BYTES;
}

void addHeld(Database& database, const std::optional<std::string>& holder, std::int64_t bytes)
{
    // The upsert makes a player's row on first use, so no one has to create it beforehand.
    if (holder && bytes != 0)
        database.run("INSERT INTO storage_used (player, bytes) VALUES (?1, ?2) "
                     "ON CONFLICT (player) DO UPDATE SET bytes = bytes + ?2",
                     *holder, bytes);
}

bool withinQuota(Database& database, const std::string& player, const Stored* stored, std::int64_t bytes)
{
    if (stored && bytes <= stored->bytes)
        return true;
    // A larger save moves the whole record to its writer, who no longer holds it twice.
    const std::int64_t released = stored && stored->holder == player ? stored->bytes : 0;
    // With 900 held, 300 of them in this record, a save of 400 is tested as 1000. Were the record
    // another's, it would be 1300.
    return heldBy(database, player) - released + bytes <= limits::PLAYER_QUOTA_BYTES;
}

}  // namespace zorvanek::server::storage

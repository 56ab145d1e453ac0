#include "Server/Storage/Receipts.h"

#include "Server/Support/Limits.h"

#include <chrono>

namespace zorvanek::server::storage {

std::optional<Response> findReceipt(Database& database, std::string_view request)
{
    Rows rows = database.query("SELECT status, body, etag FROM receipts WHERE request = ?", request);
    if (!rows.next())
        return std::nullopt;
    return Response{static_cast<Status>(rows.integer(0)), rows.text(1), rows.text(2)};
}

void keepReceipt(Database& database, std::string_view player, std::string_view request,
                 const Response& answer)
{
    // Each new receipt may take two expired ones away: that keeps up without ever making a long pause.
    database.run("DELETE FROM receipts WHERE number <= (SELECT min(number) FROM receipts) + 1 "
                 "AND issued < unixepoch() - ?",
                 limits::IDEMPOTENCY_KEY_LIFETIME.count());
    database.run("INSERT INTO receipts (request, player, issued, status, body, etag) "
                 "VALUES (?, ?, unixepoch(), ?, ?, ?)",
                 request, player, static_cast<std::int64_t>(answer.status), answer.body, answer.etag);
    // The index by player keeps this to the receipt that the new one pushed out.
    database.run("DELETE FROM receipts WHERE player = ?1 AND number <= (SELECT number FROM receipts "
                 "WHERE player = ?1 ORDER BY number DESC LIMIT 1 OFFSET ?2)",
                 player, limits::RECEIPTS_PER_PLAYER);
}

}  // namespace zorvanek::server::storage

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

void keepReceipt(Database& database, std::string_view request, const Response& answer)
{
    // Each new receipt may take two expired ones away: that keeps up without ever making a long pause.
    database.run("DELETE FROM receipts WHERE number <= (SELECT min(number) FROM receipts) + 1 "
                 "AND issued < unixepoch() - ?",
                 limits::IDEMPOTENCY_KEY_LIFETIME.count());
    database.run(
        "INSERT INTO receipts (request, issued, status, body, etag) VALUES (?, unixepoch(), ?, ?, ?)",
        request, static_cast<std::int64_t>(answer.status), answer.body, answer.etag);
}

}  // namespace zorvanek::server::storage

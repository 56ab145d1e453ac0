#pragma once

#include "Server/Http/Message.h"
#include "Server/Storage/Database.h"

// The answers to recent saves, for clients that did not get theirs and ask again. A receipt is committed
// together with its save, so the two agree even after a crash. A player keeps its newest
// `RECEIPTS_PER_PLAYER`: a retry that comes later than those is taken as a new save, which the record's
// revision still guards.

namespace zorvanek::server::storage {

std::optional<Response> findReceipt(Database& database, std::string_view request);
void keepReceipt(Database& database, std::string_view player, std::string_view request,
                 const Response& answer);

}  // namespace zorvanek::server::storage

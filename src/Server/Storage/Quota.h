#pragma once

#include "Server/Storage/Records.h"

// Each player's quota of stored bytes. A record's bytes count against its holder: the player who created
// it, or the last player whose save made it larger, so that nobody grows another player's count; a save
// that does not grow a record leaves it with its holder. The count of each holder is kept as records are
// written, in the same transaction.

namespace zorvanek::server::storage {

/// What a record takes in the file: its body, and its type, id and keys twice, as the table's indexes
/// hold them again, and the framing of its row and index entries.
std::int64_t storedBytes(std::string_view type, std::string_view id, const Content& content);

/// Adds `bytes`, which may be negative, to the holder's count. A record without a holder counts for nobody.
void addHeld(Database& database, const std::optional<std::string>& holder, std::int64_t bytes);

/// Whether the player may write a record of `bytes` over `stored`, or as a new one where that is null,
/// within its quota. A save that does not grow the record always may.
bool withinQuota(Database& database, const std::string& player, const Stored* stored, std::int64_t bytes);

}  // namespace zorvanek::server::storage

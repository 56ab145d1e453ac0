#pragma once

#include "Server/Storage/Database.h"

// What a database of an earlier version needs of its records before this server may serve them.

namespace zorvanek::server::storage {

/// Brings every stored record up to the rules of this version, and says so in the log. Works through the
/// records in batches bounded in count and in bytes, each committed on its own with the log folded into the
/// file after it, so that neither memory nor the log grows with the database or its records' size; doing it
/// again changes nothing more, so a run that was cut short is simply run again.
///
/// Each record's keys are derived again from its fields; a list longer than its shape allows keeps its
/// newest entries; a record that fails its shape even so, which no copy of the game reads, is left out of
/// every index; and an invitation without an inviter gets the first seated player of its game, who created
/// it, where that game is stored.
void upgradeRecords(Database& database);

/// Counts every record's stored bytes against its holder, or its creator where it has none yet, and makes
/// the count of each player the sum of its records', for a database that counted none or whose records were
/// rewritten. Works in batches as `upgradeRecords` does, and says so in the log; the sums are written in one
/// transaction at the end, so a run that was cut short is simply run again.
void countStoredBytes(Database& database);

/// Stores each record's body as a BLOB where it is a text, so that SQLite tells its length from the row's
/// header, without reading it. In batches as `upgradeRecords` works, and as safe to run again.
void storeBodiesAsBlobs(Database& database);

}  // namespace zorvanek::server::storage

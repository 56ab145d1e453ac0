#include "Server/Storage/Schema.h"

#include "Records/KeyLayout.h"
#include "Server/Storage/Secrets.h"
#include "Server/Storage/Upgrade.h"

#include <algorithm>
#include <stdexcept>

namespace zorvanek::server::storage {
namespace {

/// 1 had no creators, and kept the keys that the writers gave. 2 joined the parts of a derived key without
/// escaping them, so two records could share a key, and kept no inviters of the invitations of 1. 3 kept no
/// word of the layout by which it had derived the keys. 4 counted no player's stored bytes. 5 kept bodies as
/// texts, whose length SQLite can tell only by reading all of them. 6 kept no player of a receipt or sender
/// of a message, nor the order in which a player's mailboxes were claimed, so none could be bounded by
/// player.
constexpr std::int64_t FIRST_VERSION = 1;
constexpr std::int64_t SECOND_VERSION = 2;
constexpr std::int64_t THIRD_VERSION = 3;
constexpr std::int64_t FOURTH_VERSION = 4;
constexpr std::int64_t FIFTH_VERSION = 5;
constexpr std::int64_t SIXTH_VERSION = 6;
constexpr std::int64_t SCHEMA_VERSION = 7;

constexpr Sql SCHEMA = R"(
    -- `created` orders the queries. It is never reused, so neither is a revision tag.
    -- The two keys are the values of the type's queried properties, derived from the body.
    -- `creator` is the player who created the record, where the server knows one.
    -- `holder` is the player whose quota its `stored_bytes` count against.
    -- `body` is the record's JSON as a BLOB, whose length SQLite reads from the row's header alone.
    CREATE TABLE records (
        created      INTEGER PRIMARY KEY AUTOINCREMENT,
        type         TEXT NOT NULL,
        id           TEXT NOT NULL,
        revision     INTEGER NOT NULL,
        key0         TEXT,
        key1         TEXT,
        body         BLOB NOT NULL,
        creator      TEXT,
        holder       TEXT,
        stored_bytes INTEGER NOT NULL DEFAULT 0,
        UNIQUE (type, id));
    CREATE INDEX records_by_key0 ON records (type, key0) WHERE key0 IS NOT NULL;
    CREATE INDEX records_by_key1 ON records (type, key1) WHERE key1 IS NOT NULL;
    -- At most one row: the fingerprint of the layout by which the keys of `records` were all derived.
    CREATE TABLE key_layout (fingerprint TEXT NOT NULL);
    -- The sum of the `stored_bytes` of the records of each holder, kept as they are written.
    CREATE TABLE storage_used (player TEXT PRIMARY KEY, bytes INTEGER NOT NULL) WITHOUT ROWID;

    -- `player` is the one whose save it answers.
    CREATE TABLE receipts (
        number  INTEGER PRIMARY KEY,
        request TEXT NOT NULL UNIQUE,
        issued  INTEGER NOT NULL,
        status  INTEGER NOT NULL,
        body    TEXT NOT NULL,
        etag    TEXT NOT NULL,
        player  TEXT);
    CREATE INDEX receipts_by_player ON receipts (player, number);

    CREATE TABLE players (id TEXT PRIMARY KEY, salt TEXT NOT NULL, secret_hash TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE sessions (token_hash TEXT PRIMARY KEY, player TEXT NOT NULL, expires INTEGER NOT NULL)
        WITHOUT ROWID;
    CREATE INDEX sessions_by_expiry ON sessions (expires);

    -- `number` counts the mailboxes that the owner claimed.
    CREATE TABLE mailboxes (device_hash TEXT PRIMARY KEY, owner TEXT NOT NULL, number INTEGER) WITHOUT ROWID;
    CREATE INDEX mailboxes_by_owner ON mailboxes (owner, number);
    -- `sender` is the player who pushed it.
    CREATE TABLE messages (
        number      INTEGER PRIMARY KEY,
        device_hash TEXT NOT NULL,
        message     TEXT NOT NULL,
        sender      TEXT);
    CREATE INDEX messages_by_device ON messages (device_hash);
    CREATE INDEX messages_by_sender ON messages (sender, number);
)";

constexpr Sql VERSION_PRAGMA = "user_version";

constexpr Sql FROM_FIRST_VERSION = "ALTER TABLE records ADD COLUMN creator TEXT";
/// With no fingerprint stored, the keys are derived again, as those of 1 and 2 need to be anyway.
constexpr Sql FROM_THIRD_VERSION = "CREATE TABLE key_layout (fingerprint TEXT NOT NULL)";
/// The counts are made by `countStoredBytes` before the version says so.
constexpr Sql FROM_FOURTH_VERSION = R"(
    ALTER TABLE records ADD COLUMN holder TEXT;
    ALTER TABLE records ADD COLUMN stored_bytes INTEGER NOT NULL DEFAULT 0;
    CREATE TABLE storage_used (player TEXT PRIMARY KEY, bytes INTEGER NOT NULL) WITHOUT ROWID;
)";
/// The receipts and messages of 6 belong to nobody, and go as they expire or are taken.
constexpr Sql FROM_SIXTH_VERSION = R"(
    ALTER TABLE receipts ADD COLUMN player TEXT;
    CREATE INDEX receipts_by_player ON receipts (player, number);
    ALTER TABLE mailboxes ADD COLUMN number INTEGER;
    CREATE INDEX mailboxes_by_owner ON mailboxes (owner, number);
    ALTER TABLE messages ADD COLUMN sender TEXT;
    CREATE INDEX messages_by_sender ON messages (sender, number);
)";

std::int64_t number(Database& database, Sql sql)
{
    Rows rows = database.query(sql);
    rows.next();
    return rows.integer(0);
}

std::optional<std::string> storedLayout(Database& database)
{
    Rows rows = database.query("SELECT fingerprint FROM key_layout");
    return rows.next() ? std::optional(rows.text(0)) : std::nullopt;
}

void storeLayout(Database& database, const std::string& fingerprint)
{
    database.run("DELETE FROM key_layout");
    database.run("INSERT INTO key_layout (fingerprint) VALUES (?)", fingerprint);
}

/// What came after the tables of a version, which a file of any version gets as it is opened. A session's
/// number counts its player's sign-ins, which tells the newest sessions apart where they began in one second.
void addLaterParts(Database& database)
{
    if (number(database, "SELECT count(*) FROM pragma_table_info('sessions') WHERE name = 'number'") == 0)
        database.runScript("ALTER TABLE sessions ADD COLUMN number INTEGER");
    database.runScript("CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions (player, number)");
}

}  // namespace

Database openForWriting(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    Database database(file, Database::Access::ReadWrite);

    const bool isNew = number(database, "SELECT count(*) FROM sqlite_schema") == 0;
    const std::int64_t version = isNew ? 0 : number(database, "PRAGMA user_version");
    if (!isNew && (version < FIRST_VERSION || version > SCHEMA_VERSION))
        throw std::runtime_error("the database belongs to another program or another version");

    database.runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    // Any change to the rules by which Records files the keys changes it.
    const std::string layout = digest({records::keyLayout()});
    if (isNew)
        database.transact([&] {
            database.runScript(SCHEMA);
            database.setPragma(VERSION_PRAGMA, SCHEMA_VERSION);
            storeLayout(database, layout);
        });
    database.transact([&database] { addLaterParts(database); });
    // Each step leaves a version that the next start can go on from, should it be cut short.
    if (version == FIRST_VERSION)
        database.transact([&database] {
            database.runScript(FROM_FIRST_VERSION);
            database.setPragma(VERSION_PRAGMA, SECOND_VERSION);
        });
    if (!isNew && version <= THIRD_VERSION)
        database.transact([&database] {
            database.runScript(FROM_THIRD_VERSION);
            database.setPragma(VERSION_PRAGMA, FOURTH_VERSION);
        });
    // A start cut short after this step has the columns already, and counts again.
    if (!isNew && version <= FOURTH_VERSION &&
        number(database, "SELECT count(*) FROM pragma_table_info('records') WHERE name = 'stored_bytes'") ==
            0)
        database.transact([&database] { database.runScript(FROM_FOURTH_VERSION); });
    // In batches of its own, each of which a later start goes on from; before the count, which then counts
    // each body's bytes.
    if (!isNew && version <= FIFTH_VERSION)
        storeBodiesAsBlobs(database);
    // The fingerprint and the version are stored only once every key has been derived by its layout and every
    // record's bytes have been counted after it.
    const bool rewrites = storedLayout(database) != layout;
    if (rewrites)
        upgradeRecords(database);
    if (rewrites || (!isNew && version <= FOURTH_VERSION))
        countStoredBytes(database);
    if (rewrites || (!isNew && version <= FIFTH_VERSION))
        database.transact([&] {
            storeLayout(database, layout);
            database.setPragma(VERSION_PRAGMA, std::max(version, SIXTH_VERSION));
        });
    // A file whose version was set back by hand may have the columns already.
    if (!isNew && version <= SIXTH_VERSION)
        database.transact([&database] {
            if (number(database,
                       "SELECT count(*) FROM pragma_table_info('receipts') WHERE name = 'player'") == 0)
                database.runScript(FROM_SIXTH_VERSION);
            database.setPragma(VERSION_PRAGMA, SCHEMA_VERSION);
        });
    return database;
}

}  // namespace zorvanek::server::storage

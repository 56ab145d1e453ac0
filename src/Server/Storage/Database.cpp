/*
 * Runs SQL on one SQLite connection and turns its error codes into exceptions. `prepared` compiles
 * each statement once and lends it to a `Rows`, which binds the parameters, steps through the
 * result and resets the statement when it is destroyed. Runs of the same SQL share one statement,
 * so one has to end before the next begins. A snapshot is such a run left open, and
 * `_snapshotVersion` is set while it lasts.
 */
#include "Server/Storage/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace zorvanek::server::storage {
namespace {

/// How long to wait for another program, such as a backup, to let go of the file.
constexpr int BUSY_TIMEOUT_MS = 5000;

void check(sqlite3* connection, int result)
{
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    const std::string message = std::string("database: ") + sqlite3_errmsg(connection);
    if (sqlite3_extended_errcode(connection) == SQLITE_IOERR_FSYNC)
        throw SyncFailure(message, sqlite3_system_errno(connection));
    throw std::runtime_error(message);
}

void check(sqlite3_stmt* statement, int result)
{
    check(sqlite3_db_handle(statement), result);
}

// The deleter of `Rows`. The reset repeats the error of a failed step, which `next` has thrown
// already, so its result is dropped. Clearing the bindings leaves no pointer to the caller's texts
// behind, and gives the next run parameters that are all NULL.
int release(sqlite3_stmt* statement)
{
    sqlite3_reset(statement);
    return sqlite3_clear_bindings(statement);
}

}  // namespace

Rows::Rows(sqlite3_stmt* statement, Texts texts) : _statement(statement, release), _texts(texts) {}

bool Rows::next()
{
    // Once this has answered false, another step would run the statement again from its start.
    const int result = sqlite3_step(_statement.get());
    check(_statement.get(), result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::integer(int column) const
{
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Rows::text(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
    // NULL and an empty value both come out as an empty string; `isNull` tells them apart. The
    // bytes are copied, as SQLite's pointer holds only until the next step or reset.
    return bytes ? std::string(bytes, sqlite3_column_bytes(_statement.get(), column)) : std::string();
}

bool Rows::isNull(int column) const
{
    return sqlite3_column_type(_statement.get(), column) == SQLITE_NULL;
}

void Rows::bind(int index, std::int64_t value)
{
    check(_statement.get(), sqlite3_bind_int64(_statement.get(), index, value));
}

void Rows::bind(int index, std::string_view value)
{
    const char* bytes = value.empty() ? "" : value.data();  // a null pointer would bind NULL
    const auto kept = _texts == Texts::InPlace ? SQLITE_STATIC : SQLITE_TRANSIENT;
    check(_statement.get(),
          sqlite3_bind_text64(_statement.get(), index, bytes, value.size(), kept, SQLITE_UTF8));
}

void Rows::bind(int index, const std::optional<std::string>& value)
{
    // Without a value nothing is bound, and the parameter stays NULL, as `release` left it.
    if (value)
        bind(index, *value);
}

Database::Database(const std::filesystem::path& file, Access access) : _connection(nullptr, sqlite3_close)
{
    // Counting allocations would make all threads queue at one mutex.
    [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

    const int mode =
        access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, mode | SQLITE_OPEN_NOMUTEX, nullptr);
    // Even a failed open can hand back a connection that has to be closed, and `check` reads its
    // message from it. So it is owned before the check can throw.
    _connection.reset(connection);
    check(connection, result);
    setPatience(std::chrono::milliseconds(BUSY_TIMEOUT_MS));
}

void Database::setPatience(std::chrono::milliseconds patience)
{
    // Zero removes the busy handler: a locked file is then reported at once.
    sqlite3_busy_timeout(_connection.get(), static_cast<int>(patience.count()));
}

void Database::runScript(Sql script)
{
    check(_connection.get(), sqlite3_exec(_connection.get(), script.text, nullptr, nullptr, nullptr));
}

void Database::setPragma(Sql name, std::int64_t value)
{
    const std::string statement = fmt::format("PRAGMA {} = {}", name.text, value);
    check(_connection.get(), sqlite3_exec(_connection.get(), statement.c_str(), nullptr, nullptr, nullptr));
}

std::int64_t Database::lastInsertedRow() const
{
    return sqlite3_last_insert_rowid(_connection.get());
}

std::int64_t Database::snapshotVersion() const
{
    if (!_snapshotVersion)
        throw std::logic_error("no snapshot is held");
    return *_snapshotVersion;
}

/// The statement that holds the snapshot. The connection keeps one statement for each text, so while a
/// snapshot is held that statement is under way, and asking for it again would end the snapshot.
Rows Database::Snapshot::holderOf(Database& database)
{
    if (database._snapshotVersion)
        throw std::logic_error("a snapshot is held already");
    return database.query("PRAGMA data_version");
}

Database::Snapshot::Snapshot(Database& database) : _database(database), _holder(holderOf(database))
{
    // The statement takes the snapshot before it answers, and keeps it while it waits to go on.
    _holder.next();
    // Set only after the step has worked: if that throws, the destructor does not run, and nothing
    // is left marked as held.
    _database._snapshotVersion = _holder.integer(0);
}

Database::Snapshot::~Snapshot()
{
    // `_holder` is destroyed after this body, and its reset ends the snapshot.
    _database._snapshotVersion.reset();
}

void Database::watchWriteAheadLog(std::function<void(int pages)> watcher)
{
    _writeAheadLogWatcher = std::make_unique<std::function<void(int)>>(std::move(watcher));
    // A connection has one such hook, and SQLite's own automatic checkpoint uses it too, so this
    // replaces that.
    sqlite3_wal_hook(
        _connection.get(),
        [](void* watcher, sqlite3*, const char*, int pages) {
            (*static_cast<std::function<void(int)>*>(watcher))(pages);
            // The commit is done by now; an error code here would still make its statement report
            // a failure.
            return SQLITE_OK;
        },
        _writeAheadLogWatcher.get());
}

Database::WriteAheadLogPages Database::checkpoint(Checkpoint mode)
{
    const int kind = mode == Checkpoint::Passive ? SQLITE_CHECKPOINT_PASSIVE : SQLITE_CHECKPOINT_RESTART;
    WriteAheadLogPages pages{};
    const int result =
        sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, kind, &pages.held, &pages.copied);
    // Busy is an answer and not a failure, so that the caller can try again. Other errors throw.
    pages.busy = result == SQLITE_BUSY;
    if (!pages.busy)
        check(_connection.get(), result);
    return pages;
}

sqlite3_stmt* Database::prepared(Sql sql)
{
    // The map compares addresses, not characters. The literals of `Sql` last as long as the
    // program, so an address keeps its meaning; equal texts at two addresses merely get a
    // statement each.
    auto known = _statements.find(sql.text);
    if (known == _statements.end()) {
        sqlite3_stmt* statement = nullptr;
        check(_connection.get(), sqlite3_prepare_v2(_connection.get(), sql.text, -1, &statement, nullptr));
        // `_statements` is declared after `_connection` and so destroyed first, as `sqlite3_close`
        // refuses to close a connection that still has statements.
        known = _statements.emplace(sql.text, Statement(statement, sqlite3_finalize)).first;
    }
    return known->second.get();
}

// `transact` calls this while it handles an error. A ROLLBACK outside a transaction would fail and
// throw in place of that error.
void Database::rollBack()
{
    // After some errors, such as a full disk, SQLite has rolled back by itself.
    if (!sqlite3_get_autocommit(_connection.get()))
        run("ROLLBACK");
}

}  // namespace zorvanek::server::storage

#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace zorvanek::server::storage {

/// SQL that was written in the source. Nothing else converts to it, so no request can become SQL.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}

    const char* text;
};

/// A sync of the file or of its log that the system refused, with the system's error number.
class SyncFailure : public std::runtime_error {
public:
    SyncFailure(const std::string& message, int error) : std::runtime_error(message), error(error) {}

    int error;
};

/// One run of a statement: `next` moves to each row of its result in turn.
class Rows {
public:
    bool next();
    std::int64_t integer(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

private:
    friend class Database;

    /// How texts are bound: copied, for rows that the caller keeps, or where they lie, for a run that ends
    /// before the call that has them returns.
    enum class Texts : bool { Copied, InPlace };

    Rows(sqlite3_stmt* statement, Texts texts);
    void bind(int index, std::int64_t value);
    void bind(int index, std::string_view value);
    void bind(int index, const std::string& value) { bind(index, std::string_view(value)); }
    void bind(int index, const std::optional<std::string>& value);

    /// Resets the statement, which stays with its database for the next run.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
    Texts _texts;
};

/// A connection to an SQLite file, for one thread at a time. Every failure throws.
class Database {
public:
    enum class Access { ReadOnly, ReadWrite };

    Database(const std::filesystem::path& file, Access access);

    /// Runs several statements that take no parameters.
    void runScript(Sql script);

    /// Sets one of SQLite's settings, named in the source, to a number: a pragma takes no parameters.
    void setPragma(Sql name, std::int64_t value);

    /// The rows may outlive the texts that they were asked for with, which they copy.
    Rows query(Sql sql, const auto&... parameters) { return bound(Rows::Texts::Copied, sql, parameters...); }

    /// Runs to the first row, reading the texts where they lie: the run ends before the call returns.
    void run(Sql sql, const auto&... parameters) { bound(Rows::Texts::InPlace, sql, parameters...).next(); }

    /// What `read` makes of the first row, or nothing without one. Like `run`, it reads the texts where
    /// they lie.
    template <class Read>
    auto firstRow(Sql sql, const Read& read, const auto&... parameters)
        -> std::optional<std::invoke_result_t<const Read&, const Rows&>>
    {
        Rows rows = bound(Rows::Texts::InPlace, sql, parameters...);
        if (!rows.next())
            return std::nullopt;
        return read(rows);
    }

    std::int64_t lastInsertedRow() const;

    /// How long a statement waits for other connections to let go of the file before it fails.
    void setPatience(std::chrono::milliseconds patience);

    /// The number of the snapshot that `read` holds. A snapshot taken after another connection has
    /// committed has a different number from one taken before.
    std::int64_t snapshotVersion() const;

    /// Calls `watcher` after each commit of this connection with the pages that the log holds, and no
    /// longer folds the log into the file by itself.
    void watchWriteAheadLog(std::function<void(int pages)> watcher);

    enum class Checkpoint { Passive, Restart };
    struct WriteAheadLogPages {
        int held;
        int copied;
        bool busy;  ///< a reader or the writer was in the way
    };
    /// Copies what the log holds into the file. `Restart` waits for the writer and the readers too, so
    /// that the next commit writes the log from its start.
    WriteAheadLogPages checkpoint(Checkpoint mode);

    /// Runs `work` on one snapshot of the file. A connection that only reads would otherwise take a new
    /// one for each statement. For a connection that only reads, and not within another `read`.
    auto read(const auto& work)
    {
        const Snapshot snapshot(*this);
        return work();
    }

    /// Commits all that `work` does or, if anything throws, none of it.
    void transact(const auto& work)
    {
        run("BEGIN IMMEDIATE");
        try {
            work();
            run("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// Holds one snapshot while it lives. A statement that is under way keeps the snapshot that it took
    /// until it is reset, and every other statement of the connection reads in it meanwhile, so one
    /// statement that gives the snapshot's number does what BEGIN, a question for the number and COMMIT
    /// would do in three, which every read would pay for.
    class Snapshot {
    public:
        explicit Snapshot(Database& database);
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        ~Snapshot();

    private:
        static Rows holderOf(Database& database);

        Database& _database;
        Rows _holder;
    };

    Rows bound(Rows::Texts texts, Sql sql, const auto&... parameters)
    {
        Rows rows(prepared(sql), texts);
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, parameters), ...);
        return rows;
    }

    sqlite3_stmt* prepared(Sql sql);
    void rollBack();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::unordered_map<const char*, Statement> _statements;
    std::optional<std::int64_t> _snapshotVersion;                     // while `read` holds a snapshot
    std::unique_ptr<std::function<void(int)>> _writeAheadLogWatcher;  // where SQLite can keep a pointer to it
};

}  // namespace zorvanek::server::storage

#pragma once

#include "Server/Storage/Database.h"
#include "Server/Storage/WriteAheadLog.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace zorvanek::server::storage {

/// Folds the write-ahead log into the file on a thread of its own, so that no commit waits for it, and
/// keeps the log within a bound.
class Checkpointer {
public:
    /// `writeAheadLog` is that of `file`, and outlives this.
    Checkpointer(const std::filesystem::path& file, const WriteAheadLog& writeAheadLog);

    /// Takes over the folding of the log from the connection that writes it.
    void watch(Database& writer);

    /// The writer commits only while it holds this. Bounding the log means holding commits off for a
    /// moment, and a mutex does that without the pauses of SQLite's busy handler.
    std::mutex& commitGate() { return _gate; }

    /// Whether the log has grown as far as it may because it cannot be folded: nothing more may be
    /// committed until it can.
    bool writeAheadLogIsFull();

private:
    void writeAheadLogHolds(int pages);
    void fold(const std::stop_token& stop);
    /// `copy`, or nothing where it failed, which this reports.
    std::optional<Database::WriteAheadLogPages> tryCopy(bool restart, int copiedBefore);
    /// One round of folding, of which `copiedBefore` pages were copied already. Busy where a reader held
    /// the log, or the folding failed.
    Database::WriteAheadLogPages copy(bool restart, int copiedBefore);

    Database _database;
    const WriteAheadLog& _writeAheadLog;
    std::mutex _gate;
    std::mutex _mutex;
    std::condition_variable_any _grown;
    int _held = 0;      // pages in the log, as of the last commit
    int _copied = 0;    // of those, the pages already in the file
    int _restarts = 0;  // tells whether `_copied` still counts in the same log
    bool _grew = false;
    bool _failed = false;         // a round failed since the last one that synced the file
    bool _fileSyncFails = false;  // as well; for the folding thread alone
    std::jthread _thread;
};

}  // namespace zorvanek::server::storage

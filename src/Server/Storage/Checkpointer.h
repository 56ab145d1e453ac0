#pragma once

#include "Server/Storage/Database.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace zorvanek::server {

/// Folds the write-ahead log into the file on a thread of its own, so that no commit waits for it, and
/// keeps the log within a bound.
class Checkpointer {
public:
    explicit Checkpointer(const std::filesystem::path& file);

    /// Takes over the folding of the log from the connection that writes it.
    void watch(Database& writer);

    /// The writer commits only while it holds this. Bounding the log means holding commits off for a
    /// moment, and a mutex does that without the pauses of SQLite's busy handler.
    std::mutex& commitGate() { return _gate; }

private:
    void logHolds(int pages);
    void fold(const std::stop_token& stop);
    /// One round of folding, of which `copiedBefore` pages were copied already. Busy where a reader held
    /// the log, or the folding failed.
    Database::LogPages copy(bool restart, int copiedBefore);

    Database _database;
    std::mutex _gate;
    std::mutex _mutex;
    std::condition_variable_any _grown;
    int _held = 0;      // pages in the log, as of the last commit
    int _copied = 0;    // of those, the pages already in the file
    int _restarts = 0;  // tells whether `_copied` still counts in the same log
    bool _grew = false;
    std::jthread _thread;
};

}  // namespace zorvanek::server

#pragma once

#include "Server/Http/HttpServer.h"
#include "Server/Storage/Accounts.h"
#include "Server/Storage/Checkpointer.h"
#include "Server/Storage/DiskReserve.h"
#include "Server/Storage/WriteAheadLog.h"

namespace zorvanek::server::storage {

/// Shares the database among the threads. Each thread that reads has a connection of its own, so readers
/// wait for nothing. Changes run one after another on a thread of their own and are committed in groups:
/// all that waited during one commit share the next. A group is synced to disk on a second thread while
/// the next one is written, and only then answered, so the disk holds up no read and more writers do not
/// mean more syncs.
class Store {
public:
    /// Runs inside a transaction. It refuses by its answer; if it throws, the whole commit fails.
    using Change = std::function<Response(Database&)>;

    /// What one thread reads with.
    struct Reader {
        Database database;
        SessionCache sessions;
    };

    /// Opens or creates the file and commits `prepare` before anything else happens.
    Store(const std::filesystem::path& file, const std::function<void(Database&)>& prepare);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    /// The calling thread's, with a read-only connection of its own.
    Reader& reader();

    /// Work that makes the change and replies once it is on disk.
    Deferred commit(Change change);

    /// Of the file system that holds the file.
    DiskReserve& diskReserve() { return _diskReserve; }

private:
    struct Job {
        Change change;
        Reply reply;
        Response response;
    };
    using Jobs = std::vector<Job>;

    static Jobs await(std::mutex& mutex, std::condition_variable_any& added, Jobs& queue,
                      const std::stop_token& stop);
    void write(Jobs& jobs);
    void sync(Jobs& jobs);

    std::filesystem::path _file;
    std::uint64_t _serial;  // tells this store's readers from those of a store that went before
    Database _writer;       // closes last, so that it can fold the log into the file
    WriteAheadLog _writeAheadLog;
    Checkpointer _checkpointer;
    DiskReserve _diskReserve;

    std::mutex _readersMutex;
    std::vector<std::unique_ptr<Reader>> _readers;

    std::mutex _jobsMutex;
    std::condition_variable_any _jobAdded;
    Jobs _jobs;
    std::mutex _writtenMutex;
    std::condition_variable_any _written;
    Jobs _unsynced;
    std::jthread _syncThread;
    std::jthread _writeThread;
};

}  // namespace zorvanek::server::storage

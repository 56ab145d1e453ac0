#pragma once

#include "Server/Http/HttpServer.h"
#include "Server/Storage/Database.h"

namespace zorvanek::server {

/// Shares the database among the threads. Reads run side by side on the threads that ask. Changes run one
/// after another on a thread of their own, and all that waited during one commit share the next: the disk
/// holds up no read, and more writers do not mean more syncs.
class Store {
public:
    /// Runs inside a transaction. It refuses by its answer; if it throws, the whole commit fails.
    using Change = std::function<Response(Database&)>;

    /// Opens or creates the file and commits `prepare` before anything else happens.
    Store(const std::filesystem::path& file, const std::function<void(Database&)>& prepare);

    /// A read-only connection, which goes back to the store when it is dropped.
    std::shared_ptr<Database> reader();

    /// Work that makes the change and replies once it is on disk.
    Deferred commit(Change change);

private:
    struct Job {
        Change change;
        Reply reply;
        Response response;
    };

    std::unique_ptr<Database> takeIdleReader();
    std::vector<Job> awaitJobs(const std::stop_token& stop);
    void write(std::vector<Job>& jobs);

    std::filesystem::path _file;
    Database _writer;  // closes after the readers, so that it can fold the log into the file

    std::mutex _readersMutex;
    std::vector<std::unique_ptr<Database>> _idleReaders;

    std::mutex _jobsMutex;
    std::condition_variable_any _jobAdded;
    std::vector<Job> _jobs;
    std::jthread _thread;
};

}  // namespace zorvanek::server

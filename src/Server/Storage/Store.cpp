#include "Server/Storage/Store.h"

#include "Server/Storage/Schema.h"
#include "Server/Support/Log.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

namespace zorvanek::server {
namespace {

std::atomic<std::uint64_t> storesMade = 0;

int openLog(const std::filesystem::path& file)
{
    const int log = open((file.string() + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
    if (log < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open the database's log");
    return log;
}

Database preparedWriter(const std::filesystem::path& file, const std::function<void(Database&)>& prepare)
{
    Database writer = openForWriting(file);
    writer.transact([&] { prepare(writer); });
    return writer;
}

}  // namespace

Store::Store(const std::filesystem::path& file, const std::function<void(Database&)>& prepare)
    : _file(std::filesystem::absolute(file)),
      _serial(++storesMade),
      _writer(preparedWriter(_file, prepare)),
      _checkpointer(_file),
      _log(openLog(_file))
{
    // Commits only write the log; the sync thread makes them durable before anyone hears of them.
    _writer.runScript("PRAGMA synchronous = OFF");
    _checkpointer.watch(_writer);

    _syncThread = std::jthread([this](const std::stop_token& stop) {
        for (auto jobs = await(_writtenMutex, _written, _unsynced, stop); !jobs.empty();
             jobs = await(_writtenMutex, _written, _unsynced, stop))
            sync(jobs);
    });
    _writeThread = std::jthread([this](const std::stop_token& stop) {
        for (auto jobs = await(_jobsMutex, _jobAdded, _jobs, stop); !jobs.empty();
             jobs = await(_jobsMutex, _jobAdded, _jobs, stop))
            write(jobs);
    });
}

Store::~Store()
{
    _writeThread = {};
    _syncThread = {};
    try {
        // The last connection to close folds the log into the file, and syncs it as this says.
        _writer.runScript("PRAGMA synchronous = FULL");
    } catch (const std::exception& error) {
        logError(error.what());
    }
}

Store::Reader& Store::reader()
{
    // Each thread finds its own without asking the others.
    thread_local std::unordered_map<std::uint64_t, Reader*> readers;
    Reader*& reader = readers[_serial];
    if (!reader) {
        auto made = std::make_unique<Reader>(Database(_file, Database::Access::ReadOnly));
        const std::lock_guard lock(_readersMutex);
        reader = _readers.emplace_back(std::move(made)).get();
    }
    return *reader;
}

Deferred Store::commit(Change change)
{
    return [this, change = std::move(change)](Reply reply) mutable {
        {
            const std::lock_guard lock(_jobsMutex);
            _jobs.push_back({std::move(change), std::move(reply)});
        }
        _jobAdded.notify_one();
    };
}

Store::Jobs Store::await(std::mutex& mutex, std::condition_variable_any& added, Jobs& queue,
                         const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    added.wait(lock, stop, [&queue] { return !queue.empty(); });
    return std::exchange(queue, {});
}

void Store::write(Jobs& jobs)
{
    try {
        const std::lock_guard gate(_checkpointer.commitGate());
        _writer.transact([&] {
            for (Job& job : jobs)
                job.response = job.change(_writer);
        });
    } catch (const std::exception& error) {
        logError(error.what());
        for (Job& job : jobs)
            job.reply(errorResponse(Status::Unavailable, "the change could not be stored"));
        return;
    }
    {
        const std::lock_guard lock(_writtenMutex);
        std::ranges::move(jobs, std::back_inserter(_unsynced));
    }
    _written.notify_one();
}

void Store::sync(Jobs& jobs)
{
    // One sync covers every commit that was written before it began.
    if (fdatasync(_log.number()) != 0)
        endOnFailedSync(errno);
    for (Job& job : jobs)
        job.reply(std::move(job.response));
}

void Store::endOnFailedSync(int error)
{
    // The system may have dropped the pages that it could not write, and a later sync would then succeed
    // without them: no save can be acknowledged any more. So the server ends at once, as databases do.
    // What was acknowledged is on disk, and SQLite recovers it from the log at the next start.
    logEnding(fmt::format("cannot sync the database's log ({}), so the server stops: no save since the "
                          "last sync has been acknowledged",
                          std::strerror(error))
                  .c_str());
    std::_Exit(EXIT_FAILURE);
}

}  // namespace zorvanek::server

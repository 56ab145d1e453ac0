/*
 * Each change passes through two queues. The function that `commit` returns puts a job in `_jobs`;
 * the write thread takes the whole queue, runs it as one transaction and moves it to `_unsynced`;
 * the sync thread syncs the log and sends the replies. A group that is refused or fails is
 * answered by the write thread and never reaches the second queue. Reads go past both queues, over
 * a connection for each thread.
 */
#include "Server/Storage/Store.h"

#include "Server/Storage/Schema.h"
#include "Server/Support/Log.h"

#include <atomic>
#include <utility>

namespace zorvanek::server::storage {
namespace {

// Counted up before use, so the first store gets 1 and no store has the 0 that `reader` starts
// from.
std::atomic<std::uint64_t> storesMade = 0;

// Must finish before the log is opened, which does not create the file and throws where it is
// missing.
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
      _writeAheadLog(_file),
      _checkpointer(_file, _writeAheadLog),
      _diskReserve(_file.parent_path())
{
    // Commits only write the log; the sync thread makes them durable before anyone hears of them.
    _writer.runScript("PRAGMA synchronous = OFF");
    _checkpointer.watch(_writer);

    // The threads start last, when every member that they use is there.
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
    // Assigning an empty thread asks the old one to stop and joins it. The write thread goes
    // first, since its last groups still need the sync thread to answer them.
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
    // Each thread finds its own without asking the others, and nearly always has one store only, which it
    // finds without the table.
    thread_local std::uint64_t lastSerial = 0;
    thread_local Reader* last = nullptr;
    if (lastSerial == _serial)
        return *last;
    thread_local std::unordered_map<std::uint64_t, Reader*> readers;
    // Stays null if opening the connection throws, so the thread's next call tries again.
    Reader*& reader = readers[_serial];
    if (!reader) {
        auto made = std::make_unique<Reader>(Database(_file, Database::Access::ReadOnly));
        // Guards the list alone. The readers are on the heap, so the pointers that threads keep
        // outlast its growth.
        const std::lock_guard lock(_readersMutex);
        reader = _readers.emplace_back(std::move(made)).get();
    }
    lastSerial = _serial;
    last = reader;
    return *reader;
}

Deferred Store::commit(Change change)
{
    // Moves the change and the reply into the queue, so the returned work is good for one call.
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
    // A stop ends the wait but not the work: what is queued is still returned. An empty result
    // means stopped with nothing left, which ends the caller's loop.
    added.wait(lock, stop, [&queue] { return !queue.empty(); });
    return std::exchange(queue, {});
}

void Store::write(Jobs& jobs)
{
    if (_checkpointer.writeAheadLogIsFull()) {
        for (Job& job : jobs)
            job.reply(
                errorResponse(Status::Unavailable,
                              "the server takes no saves until it can write its log into the database file"));
        return;
    }
    try {
        const std::lock_guard gate(_checkpointer.commitGate());
        // If the third of three changes throws, all three are rolled back and get the same
        // refusal, whatever the first two answered.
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
    _writeAheadLog.sync();
    for (Job& job : jobs)
        job.reply(std::move(job.response));
}

}  // namespace zorvanek::server::storage

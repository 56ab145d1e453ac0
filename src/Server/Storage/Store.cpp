#include "Server/Storage/Store.h"

#include "Server/Storage/Schema.h"
#include "Server/Support/Log.h"

namespace zorvanek::server {

Store::Store(const std::filesystem::path& file, const std::function<void(Database&)>& prepare)
    : _file(std::filesystem::absolute(file)), _writer(openForWriting(_file))
{
    _writer.transact([&] { prepare(_writer); });
    _thread = std::jthread([this](const std::stop_token& stop) {
        for (auto jobs = awaitJobs(stop); !jobs.empty(); jobs = awaitJobs(stop))
            write(jobs);
    });
}

std::shared_ptr<Database> Store::reader()
{
    auto reader = takeIdleReader();
    if (!reader)
        reader = std::make_unique<Database>(_file, Database::Access::ReadOnly);
    return {reader.release(), [this](Database* done) {
                const std::lock_guard lock(_readersMutex);
                _idleReaders.emplace_back(done);
            }};
}

std::unique_ptr<Database> Store::takeIdleReader()
{
    const std::lock_guard lock(_readersMutex);
    if (_idleReaders.empty())
        return nullptr;
    auto reader = std::move(_idleReaders.back());
    _idleReaders.pop_back();
    return reader;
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

std::vector<Store::Job> Store::awaitJobs(const std::stop_token& stop)
{
    std::unique_lock lock(_jobsMutex);
    _jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); });
    return std::exchange(_jobs, {});
}

void Store::write(std::vector<Job>& jobs)
{
    try {
        _writer.transact([&] {
            for (Job& job : jobs)
                job.response = job.change(_writer);
        });
    } catch (const std::exception& error) {
        logError(error.what());
        for (Job& job : jobs)
            job.response = errorResponse(Status::Unavailable, "the change could not be stored");
    }
    for (Job& job : jobs)
        job.reply(std::move(job.response));
}

}  // namespace zorvanek::server

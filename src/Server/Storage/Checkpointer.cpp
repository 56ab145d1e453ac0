#include "Server/Storage/Checkpointer.h"

#include "Server/Support/Log.h"

namespace zorvanek::server {
namespace {

/// As often as SQLite would fold the log by itself: about 4 MiB.
constexpr int CHECKPOINT_PAGES = 1000;
/// Readers and a steady stream of commits can keep the log from ever being fully copied, and a log that is
/// not fully copied never starts again from the top. At this size, about 32 MiB, commits wait while the
/// rest is copied.
constexpr int RESTART_PAGES = 8192;
/// The size to which the log is cut back when it starts again, in bytes.
constexpr Sql LOG_LIMIT = "PRAGMA journal_size_limit = 33554432";

}  // namespace

Checkpointer::Checkpointer(const std::filesystem::path& file) : _database(file, Database::Access::ReadWrite)
{
    _database.runScript(LOG_LIMIT);
    _database.runScript("PRAGMA synchronous = FULL");  // the file is synced before the log is reused
    _thread = std::jthread([this](const std::stop_token& stop) { fold(stop); });
}

void Checkpointer::watch(Database& writer)
{
    writer.runScript(LOG_LIMIT);
    writer.watchLog([this](int pages) { logHolds(pages); });
}

void Checkpointer::logHolds(int pages)
{
    {
        const std::lock_guard lock(_mutex);
        if (pages < _held) {  // the log has started again from the top
            _copied = 0;
            ++_restarts;
        }
        _held = pages;
        _grew = true;
    }
    _grown.notify_one();
}

void Checkpointer::fold(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    const auto due = [this] {
        return _grew && (_held >= RESTART_PAGES || _held - _copied >= CHECKPOINT_PAGES);
    };
    while (_grown.wait(lock, stop, due)) {
        _grew = false;
        const bool restart = _held >= RESTART_PAGES;
        const int restarts = _restarts;
        lock.unlock();
        try {
            Database::LogPages pages = _database.checkpoint(Database::Checkpoint::Passive);
            if (restart) {
                const std::lock_guard commits(_gate);
                pages = _database.checkpoint(Database::Checkpoint::Restart);
            }
            lock.lock();
            if (restarts == _restarts)
                _copied = std::max(_copied, pages.copied);
        } catch (const std::exception& error) {
            logError(error.what());
            lock.lock();
        }
    }
}

}  // namespace zorvanek::server

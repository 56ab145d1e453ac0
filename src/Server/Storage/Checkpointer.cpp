#include "Server/Storage/Checkpointer.h"

#include "Server/Support/Log.h"

#include <algorithm>
#include <optional>

namespace zorvanek::server {
namespace {

using namespace std::chrono_literals;

/// As often as SQLite would fold the log by itself: about 4 MiB.
constexpr int CHECKPOINT_PAGES = 1000;
/// Readers and a steady stream of commits can keep the log from ever being fully copied, and a log that is
/// not fully copied never starts again from the top. At this size, about 32 MiB, commits wait while the
/// rest is copied...
constexpr int RESTART_PAGES = 8192;
/// ...once no more than this is left, so that they wait about as long as for one commit.
constexpr int REST_PAGES = 256;
constexpr int MAX_CATCH_UPS = 8;
/// Readers hold the log for microseconds. SQLite's busy handler would sleep a millisecond and more
/// between tries, with the commits held off.
constexpr std::chrono::microseconds READER_PAUSE{50};
constexpr int MAX_READER_PAUSES = 100;
/// Another program can read one snapshot for as long as it likes, such as a shell left in a transaction,
/// and no part of the log after that snapshot can be copied meanwhile. Trying again after every commit
/// would hold the commits off each time, so the folding waits instead, twice as long each time it finds
/// the log still held, up to a second. The log grows while such a read lasts.
constexpr std::chrono::milliseconds FIRST_BACK_OFF = 10ms;
constexpr std::chrono::milliseconds LAST_BACK_OFF = 1s;
/// The size to which the log is cut back when it starts again, in bytes.
constexpr Sql LOG_LIMIT = "PRAGMA journal_size_limit = 33554432";

/// Whether a copy left pages behind that it could not reach: a reader still needs them from the log.
bool stuck(const Database::LogPages& pages, int copiedBefore)
{
    return pages.copied <= copiedBefore && pages.copied < pages.held;
}

}  // namespace

Checkpointer::Checkpointer(const std::filesystem::path& file) : _database(file, Database::Access::ReadWrite)
{
    _database.runScript(LOG_LIMIT);
    _database.runScript("PRAGMA synchronous = FULL");  // the file is synced before the log is reused
    _database.setPatience({});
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
    std::chrono::milliseconds backOff{};
    while (_grown.wait(lock, stop, due)) {
        _grew = false;
        const bool restart = _held >= RESTART_PAGES;
        const int restarts = _restarts;
        const int copied = _copied;
        lock.unlock();
        std::optional<Database::LogPages> pages;
        try {
            pages = copy(restart, copied);
        } catch (const std::exception& error) {
            logError(error.what());
        }
        lock.lock();
        if (pages && restarts == _restarts)
            _copied = std::max(_copied, pages->copied);

        backOff = pages && !pages->busy ? std::chrono::milliseconds{}
                                        : std::clamp(2 * backOff, FIRST_BACK_OFF, LAST_BACK_OFF);
        if (backOff > std::chrono::milliseconds{})
            _grown.wait_for(lock, stop, backOff, [] { return false; });
    }
}

Database::LogPages Checkpointer::copy(bool restart, int copiedBefore)
{
    Database::LogPages pages = _database.checkpoint(Database::Checkpoint::Passive);
    if (stuck(pages, copiedBefore))
        return {pages.held, pages.copied, /*busy=*/true};
    if (!restart)
        return pages;

    for (int round = 0; round < MAX_CATCH_UPS && pages.held - pages.copied > REST_PAGES; ++round) {
        const int copied = pages.copied;
        pages = _database.checkpoint(Database::Checkpoint::Passive);
        if (stuck(pages, copied))
            return {pages.held, pages.copied, /*busy=*/true};
    }

    const std::lock_guard commits(_gate);
    pages = _database.checkpoint(Database::Checkpoint::Restart);
    for (int pause = 0; pages.busy && pause < MAX_READER_PAUSES; ++pause) {
        std::this_thread::sleep_for(READER_PAUSE);
        pages = _database.checkpoint(Database::Checkpoint::Restart);
    }
    return pages;
}

}  // namespace zorvanek::server

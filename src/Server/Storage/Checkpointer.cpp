#include "Server/Storage/Checkpointer.h"

#include "Server/Support/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace zorvanek::server::storage {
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
/// Where the log cannot be folded at all, as when the file cannot be synced, it grows with every commit,
/// and past this nothing more is committed until a round of folding syncs the file. So it keeps under the
/// same bound as a log that is folded.
constexpr int FULL_PAGES = RESTART_PAGES;
constexpr int PAGE_BYTES = 4096;  // SQLite's
constexpr int PAGES_IN_A_MIB = (1 << 20) / PAGE_BYTES;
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
constexpr std::int64_t WRITE_AHEAD_LOG_LIMIT = std::int64_t{RESTART_PAGES} * PAGE_BYTES;
constexpr Sql WRITE_AHEAD_LOG_LIMIT_PRAGMA = "journal_size_limit";

/// Whether a copy left pages behind that it could not reach: a reader still needs them from the log.
bool stuck(const Database::WriteAheadLogPages& pages, int copiedBefore)
{
    return pages.copied <= copiedBefore && pages.copied < pages.held;
}

/// Whether a round that held the commits off copied all of the log. Only such a round tells that the file
/// could be synced: SQLite syncs it only once it has copied up to the end of the log, and a round that
/// commits overtake copies up to the end as it found it, without a sync.
bool synced(bool restart, const Database::WriteAheadLogPages& pages)
{
    return restart && pages.copied >= pages.held;
}

}  // namespace

Checkpointer::Checkpointer(const std::filesystem::path& file, const WriteAheadLog& writeAheadLog)
    : _database(file, Database::Access::ReadWrite), _writeAheadLog(writeAheadLog)
{
    _database.setPragma(WRITE_AHEAD_LOG_LIMIT_PRAGMA, WRITE_AHEAD_LOG_LIMIT);
    _database.runScript("PRAGMA synchronous = FULL");  // the file is synced before the log is reused
    _database.setPatience({});
    _thread = std::jthread([this](const std::stop_token& stop) { fold(stop); });
}

void Checkpointer::watch(Database& writer)
{
    writer.setPragma(WRITE_AHEAD_LOG_LIMIT_PRAGMA, WRITE_AHEAD_LOG_LIMIT);
    writer.watchWriteAheadLog([this](int pages) { writeAheadLogHolds(pages); });
}

bool Checkpointer::writeAheadLogIsFull()
{
    const std::lock_guard lock(_mutex);
    return _failed && _held >= FULL_PAGES;
}

void Checkpointer::writeAheadLogHolds(int pages)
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
    // After a failure it tries again whether or not the log grew, since nothing may grow it.
    const auto due = [this] {
        return (_grew || _failed) && (_held >= RESTART_PAGES || _held - _copied >= CHECKPOINT_PAGES);
    };
    std::chrono::milliseconds backOff{};
    // The wait tells whether the folding is due even once it has been asked to stop.
    while (_grown.wait(lock, stop, due) && !stop.stop_requested()) {
        _grew = false;
        const bool restart = _held >= RESTART_PAGES;
        const int restarts = _restarts;
        const int copied = _copied;
        lock.unlock();
        const std::optional<Database::WriteAheadLogPages> pages = tryCopy(restart, copied);
        lock.lock();
        if (!pages)
            _failed = true;
        else if (synced(restart, *pages))
            _failed = _fileSyncFails = false;
        if (pages && restarts == _restarts)
            _copied = std::max(_copied, pages->copied);

        backOff = pages && !pages->busy ? std::chrono::milliseconds{}
                                        : std::clamp(2 * backOff, FIRST_BACK_OFF, LAST_BACK_OFF);
        if (backOff > std::chrono::milliseconds{})
            _grown.wait_for(lock, stop, backOff, [] { return false; });
    }
}

std::optional<Database::WriteAheadLogPages> Checkpointer::tryCopy(bool restart, int copiedBefore)
{
    try {
        return copy(restart, copiedBefore);
    } catch (const SyncFailure& failure) {
        // Folding syncs the log before the file. Syncing the log again tells which of them failed, and
        // ends the server where the log did.
        _writeAheadLog.sync();
        // The log holds all that the file lacks, and readers find it there. So saves go on while the log
        // has room, and the line is written once, however often the folding fails after it.
        if (!std::exchange(_fileSyncFails, true))
            logAlways(fmt::format("cannot sync the database file ({}): saves are kept in the synced log, and "
                                  "refused once it holds {} MiB, until the file can be synced",
                                  std::strerror(failure.error), FULL_PAGES / PAGES_IN_A_MIB)
                          .c_str());
    } catch (const std::exception& error) {
        logError(error.what());
    }
    return std::nullopt;
}

Database::WriteAheadLogPages Checkpointer::copy(bool restart, int copiedBefore)
{
    Database::WriteAheadLogPages pages = _database.checkpoint(Database::Checkpoint::Passive);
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

}  // namespace zorvanek::server::storage

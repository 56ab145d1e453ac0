/*
 * Tries every 250 ms to take an exclusive lock on the file, and once that works sends its own
 * process SIGTERM and ends the thread. Nothing here unlocks the file.
 */
#include "Server/Support/ClientWatch.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace zorvanek::server {
namespace {

using namespace std::chrono_literals;

/// How soon after the last client the server goes.
constexpr auto LOOK_EVERY = 250ms;

int openLockFile(const std::filesystem::path& file)
{
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    return descriptor;
}

}  // namespace

ClientWatch::ClientWatch(const std::filesystem::path& lockFile)
    : _file(openLockFile(lockFile)), _watcher([this](const std::stop_token& stop) { watch(stop); })
{}

ClientWatch::~ClientWatch()
{
    // Wakes the wait at once, so the join does not last until the next look.
    _watcher.request_stop();
    _watcher.join();
}

void ClientWatch::watch(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    // The condition is never true, so the wait returns false after a time-out and after a stop
    // alike; the stop is asked for separately.
    while (!_wake.wait_for(lock, stop, LOOK_EVERY, [] { return false; }) && !stop.stop_requested()) {
        if (flock(_file.number(), LOCK_EX | LOCK_NB) == 0) {
            kill(getpid(), SIGTERM);
            return;
        }
    }
}

}  // namespace zorvanek::server

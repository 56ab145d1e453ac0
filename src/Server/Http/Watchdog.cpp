/*
 * Keeps one deadline per socket and shuts down overdue sockets from a thread of its own.
 * Connections renew their deadlines without the mutex, which guards the map alone.
 */
#include "Server/Http/Watchdog.h"

#include <sys/socket.h>

#include <ctime>

namespace zorvanek::server {

// Sets how late a cut may come: with a timeout of 10 s the rounds are about 1 s apart.
constexpr int ROUNDS_PER_TIMEOUT = 10;

Watchdog::Clock::time_point Watchdog::Clock::now() noexcept
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

Watchdog::Watchdog(std::chrono::milliseconds headAndBodyTimeout, std::chrono::milliseconds idleTimeout)
    : _headAndBodyTimeout(headAndBodyTimeout),
      _idleTimeout(idleTimeout),
      _thread([this](const std::stop_token& stop) { patrol(stop); })
{}

Watchdog::Watch& Watchdog::watch(int socket)
{
    const std::lock_guard lock(_mutex);
    // References to elements of this map survive rehashing, so the caller may keep this one while
    // other sockets come and go.
    return _watches.try_emplace(socket, _headAndBodyTimeout).first->second;
}

void Watchdog::forget(int socket)
{
    // Waits for a round under way; after the erase, no round can shut down a new connection that
    // reuses the number.
    const std::lock_guard lock(_mutex);
    _watches.erase(socket);
}

void Watchdog::patrol(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    const auto stopped = [&stop] { return stop.stop_requested(); };
    // The wait releases the mutex and ends at once on a stop request; a plain time-out returns
    // false and starts a round.
    while (!_sleep.wait_for(lock, stop, _headAndBodyTimeout / ROUNDS_PER_TIMEOUT, stopped))
        for (const auto& [socket, watch] : _watches)
            if (watch.overdue())
                shutdown(socket, SHUT_RDWR);  // its own thread sees the hang-up and closes it
}

}  // namespace zorvanek::server

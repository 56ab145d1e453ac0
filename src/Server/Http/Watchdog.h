#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace zorvanek::server {

/// Cuts off connections that make no progress. A plain idle time-out would not do: a client that sends
/// one byte now and then would hold its connection for ever.
class Watchdog {
public:
    /// The system's coarse monotonic clock. It moves every few milliseconds, far finer than any deadline
    /// here, and is read at a fraction of the cost of the precise one, which each request would read thrice.
    struct Clock {
        using duration = std::chrono::nanoseconds;
        using rep = duration::rep;
        using period = duration::period;
        using time_point = std::chrono::time_point<Clock>;
        static constexpr bool is_steady = true;

        static time_point now() noexcept;
    };

    /// A new connection has `headAndBodyTimeout` to send its first request's head, and every request as long
    /// for its body: connections that only ever send part of one are how a single client would fill the
    /// server. Answering, and the wait for the next request, have `idleTimeout`.
    Watchdog(std::chrono::milliseconds headAndBodyTimeout, std::chrono::milliseconds idleTimeout);

    /// When a connection has to make its next progress by. One value, so that the patrol never reads the
    /// moment of one renewal with the timeout of another, as a shortened timeout with the last progress.
    class Watch {
    public:
        explicit Watch(std::chrono::milliseconds timeout) : _deadline(Clock::now() + timeout) {}

        void renew(std::chrono::milliseconds timeout) { _deadline = Clock::now() + timeout; }
        bool overdue() const { return Clock::now() > _deadline.load(); }

    private:
        std::atomic<Clock::time_point> _deadline;
    };

    /// The watch lives until `forget`, which has to come before the socket is closed.
    Watch& watch(int socket);
    void forget(int socket);

    /// Gives the connection the idle timeout from now.
    void renew(Watch& watch) const { watch.renew(_idleTimeout); }

    /// Gives the connection the head and body timeout from now, for a request's body.
    void hurry(Watch& watch) const { watch.renew(_headAndBodyTimeout); }

private:
    void patrol(const std::stop_token& stop);

    std::chrono::milliseconds _headAndBodyTimeout;
    std::chrono::milliseconds _idleTimeout;
    std::mutex _mutex;
    std::condition_variable_any _sleep;
    std::unordered_map<int, Watch> _watches;
    std::jthread _thread;
};

}  // namespace zorvanek::server

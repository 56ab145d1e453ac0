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
    using Clock = std::chrono::steady_clock;

    /// A new connection has `firstHead` to send its first request's head: connections that only ever send
    /// part of one are how a single client would fill the server. After that, each step has `patience`.
    Watchdog(std::chrono::milliseconds firstHead, std::chrono::milliseconds patience);

    /// The moment of a connection's last progress, and how long it may take over the next.
    class Watch {
    public:
        explicit Watch(std::chrono::milliseconds patience) : _patience(patience) {}

        void renew(std::chrono::milliseconds patience)
        {
            _patience = patience;
            _renewed = Clock::now();
        }
        bool overdue() const { return Clock::now() - _renewed.load() > _patience.load(); }

    private:
        std::atomic<std::chrono::milliseconds> _patience;
        std::atomic<Clock::time_point> _renewed = Clock::now();
    };

    /// The watch lives until `forget`, which has to come before the socket is closed.
    Watch& watch(int socket);
    void forget(int socket);

    /// Gives the connection `patience` from now.
    void renew(Watch& watch) const { watch.renew(_patience); }

private:
    void patrol(const std::stop_token& stop);

    std::chrono::milliseconds _firstHead;
    std::chrono::milliseconds _patience;
    std::mutex _mutex;
    std::condition_variable_any _sleep;
    std::unordered_map<int, Watch> _watches;
    std::jthread _thread;
};

}  // namespace zorvanek::server

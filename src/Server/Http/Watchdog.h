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

    /// The moment of a connection's last progress.
    class Watch {
    public:
        void renew() { _renewed = Clock::now(); }
        Clock::duration age() const { return Clock::now() - _renewed.load(); }

    private:
        std::atomic<Clock::time_point> _renewed = Clock::now();
    };

    explicit Watchdog(std::chrono::milliseconds patience);

    /// The watch lives until `forget`, which has to come before the socket is closed.
    Watch& watch(int socket);
    void forget(int socket);

private:
    void patrol(const std::stop_token& stop);

    std::chrono::milliseconds _patience;
    std::mutex _mutex;
    std::condition_variable_any _sleep;
    std::unordered_map<int, Watch> _watches;
    std::jthread _thread;
};

}  // namespace zorvanek::server

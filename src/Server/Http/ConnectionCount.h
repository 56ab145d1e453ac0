#pragma once

#include <sys/types.h>

#include <functional>
#include <mutex>
#include <unordered_map>

namespace zorvanek::server {

/// Counts the connections that the HTTP library has been handed and not yet closed, so that the server can
/// keep them below its slots. The library reports a connection once it takes it up, and again once it closes
/// it; but it may drop one that it was handed before it ever reports it, as where it is short of memory. So
/// a connection that has not been reported yet is watched by its socket: where the socket's number is closed
/// or names another socket, the library has dropped it, and it leaves the count. Each connection leaves it
/// exactly once.
class ConnectionCount {
public:
    /// Told of each connection that the library dropped unreported, under the count's lock, once the socket's
    /// number no longer names it.
    using Dropped = std::function<void(int socket)>;

    explicit ConnectionCount(Dropped dropped) : _dropped(std::move(dropped)) {}

    /// Counts a connection whose socket is about to be handed over.
    void handOver(int socket);
    /// The library refused it, and has closed its socket.
    void refused(int socket);
    /// The library has reported it.
    void started(int socket);
    /// The library has closed one that it reported.
    void closed();

    /// Whether fewer than `limit` are counted, once those that the library dropped unreported have left.
    bool below(unsigned limit);

private:
    /// Takes those that the library dropped unreported out of the count.
    void dropUnreported();

    Dropped _dropped;
    std::mutex _mutex;
    unsigned _count = 0;
    /// The connections that the library has not reported yet, by socket: each one's inode, which tells it
    /// from a later socket of the same number.
    std::unordered_map<int, ino_t> _unreported;
};

}  // namespace zorvanek::server

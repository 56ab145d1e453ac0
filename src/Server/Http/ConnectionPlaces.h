#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zorvanek::server {

/// Keeps the server's places for connections. Where they run short, an idle connection gives its place to
/// a newcomer: otherwise clients that only keep connections open, with a request now and then, would keep
/// everyone else out. A connection is idle while it waits for a request's head, new or kept alive between
/// requests; one with a request under way keeps its place.
class ConnectionPlaces {
public:
    /// Room for `places` connections, whose sockets are numbered below `sockets`.
    ConnectionPlaces(unsigned places, unsigned sockets);

    unsigned count() const { return _places; }

    /// A new connection from `party`. Where the places were all taken, this shuts down an idle connection
    /// of the party that holds the most of them; that connection's own thread sees the hang-up and closes it.
    void enter(int socket, std::string party);
    /// Has to come before the socket is closed.
    void leave(int socket);

    /// A request's head has come.
    void busy(int socket) { _idle[socket] = false; }
    /// Its request has ended, and the connection waits for the next one.
    void idle(int socket) { _idle[socket] = true; }

private:
    /// Gives up the place of the idle connection whose party holds the most places, if any is idle.
    void makeRoom();
    void release(const std::string& party);

    unsigned _places;
    std::mutex _mutex;
    /// The connections that hold a place; one that is shut down has given its place up.
    std::unordered_map<int, std::string> _held;  // each one's party
    std::unordered_map<std::string, std::size_t> _heldByParty;
    /// By socket, outside the lock, since every request marks its connection twice. A socket's entry
    /// belongs to its connection until the socket is closed, even once its place is given up.
    std::unique_ptr<std::atomic<bool>[]> _idle;
};

}  // namespace zorvanek::server

#pragma once

#include <cstddef>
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
    explicit ConnectionPlaces(unsigned places) : _places(places) {}

    unsigned count() const { return _places; }

    /// A new connection from `party`. Where the places were all taken, this shuts down an idle connection
    /// of the party that holds the most of them; that connection's own thread sees the hang-up and closes it.
    void enter(int socket, std::string party);
    /// Has to come before the socket is closed.
    void leave(int socket);

    /// A request's head has come.
    void busy(int socket) { mark(socket, false); }
    /// Its request has ended, and the connection waits for the next one.
    void idle(int socket) { mark(socket, true); }

private:
    struct Place {
        std::string party;
        bool idle = true;
    };

    void mark(int socket, bool idle);
    /// Gives up the place of the idle connection whose party holds the most places, if any is idle.
    void makeRoom();
    void release(const std::string& party);

    unsigned _places;
    std::mutex _mutex;
    /// The connections that hold a place; one that is shut down has given its place up.
    std::unordered_map<int, Place> _held;
    std::unordered_map<std::string, std::size_t> _heldByParty;
};

}  // namespace zorvanek::server

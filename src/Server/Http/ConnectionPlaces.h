#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zorvanek::server {

/// Keeps the server's connection slots, shared by client, and holds each client to the per-client limit.
/// Where the slots run short, the client that holds the most gives one up: its oldest idle connection, or
/// where it has none its oldest request under way. On a tie the oldest idle connection of any of them goes,
/// never the newcomer, so that clients that only keep connections open cannot keep everyone else out, and
/// a client that holds fewer than the others never loses a connection to them.
///
/// A connection is idle while it waits for a request's head, new or kept alive between requests. Its marks
/// are read and written under one lock, since an eviction reads all of them.
class ConnectionPlaces {
public:
    /// `slots` connections, at most `perClient` of them from one client.
    ConnectionPlaces(unsigned slots, unsigned perClient);

    unsigned count() const { return _slots; }

    /// A new connection from `client`. False where the client is at its limit, and the connection has to be
    /// closed. A trusted proxy's connection is `unnamed`: its client is known once a head names it, and until
    /// then it counts for the proxy, which no limit holds. Where the slots were all taken, this evicts
    /// another connection; the evicted connection's own thread sees the hang-up and closes it.
    bool enter(int socket, const std::string& client, bool unnamed = false);
    /// Has to come before the socket is closed.
    void leave(int socket);

    /// A request's head has come, from `client`, which a proxy's connection now counts for. False where the
    /// connection has to close: it has been evicted, or its new client is at its limit.
    bool busy(int socket, const std::string& client);
    /// The request is whole and is being answered. False where it has been evicted meanwhile, and must not
    /// be answered: the client has been told so.
    bool answering(int socket);
    /// Its request has ended, and the connection waits for the next one.
    void idle(int socket);

private:
    enum class State : std::uint8_t { Idle, Receiving, Answering };
    /// When a connection took its mark, in the order of the marks.
    using Moment = std::uint64_t;
    /// A client's connections by the moment of their marks.
    using ByMoment = std::map<Moment, int>;

    struct Connection {
        std::string client;
        State state = State::Idle;
        Moment since = 0;
    };
    struct Client {
        std::size_t held = 0;
        ByMoment idle;
        ByMoment underWay;
    };

    /// Gives up the slot of one connection, as the class says; never that of `newcomer`.
    void makeRoom(int newcomer);
    /// Where the connection evicted was receiving a body, it has the answer 408.
    void evict(int socket, Connection& connection);
    /// Counts the connection for its client, and lists it by its mark.
    void add(int socket, Connection& connection);
    void remove(const Connection& connection);
    void mark(int socket, Connection& connection, State state);
    /// Lists the connection among its client's idle ones or those under way, as of now.
    void list(int socket, Connection& connection);
    void unlist(const Connection& connection);

    unsigned _slots;
    unsigned _perClient;
    std::mutex _mutex;
    Moment _now = 0;
    /// The connections that hold a slot; one that is evicted has given its slot up, though its socket stays
    /// its own until it is closed.
    std::unordered_map<int, Connection> _held;
    std::unordered_map<std::string, Client> _clients;
};

}  // namespace zorvanek::server

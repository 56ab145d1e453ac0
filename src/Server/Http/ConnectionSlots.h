#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zorvanek::server {

/// Keeps the server's connection slots, shared by client, and holds each client to the per-client limit.
/// Where the slots run short, the client that holds the most gives one up: its connection that has been
/// idle the longest, or where it has none its oldest request under way. On a tie the longest idle
/// connection of any of them goes, never the newcomer, so that clients that only keep connections open
/// cannot keep everyone else out, and a client that holds fewer than the others never loses a connection
/// to them.
///
/// A connection is idle while it waits for a request's head, new or kept alive between requests. Its marks
/// are read and written under one lock, since an eviction reads all of them.
class ConnectionSlots {
public:
    /// `slots` connections, at most `perClient` of them from one client.
    ConnectionSlots(unsigned slots, unsigned perClient);

    unsigned count() const { return _slots; }

    /// A new connection from `client`. False where the client is at its limit, and the connection has to be
    /// closed. A trusted proxy's connection is `unnamed`: its client is known once a head names it, and until
    /// then it counts for the proxy, which no limit holds. Where the slots were all taken, this evicts
    /// another connection; the evicted connection's own thread sees the hang-up and closes it.
    bool enter(int socket, const std::string& client, bool unnamed = false);
    /// Has to come before the socket is closed.
    void leave(int socket);

    /// A request's head has come, from `client`, which a proxy's connection now counts for. False where the
    /// connection has to close: it has been evicted, or its new client is at its limit. A request without a
    /// body is whole with its head, and is being answered from now on.
    bool busy(int socket, const std::string& client, bool bodyComing);
    /// The request's body has come, and it is being answered. False where it has been evicted meanwhile, and
    /// must not be answered: the client has been told so.
    bool answering(int socket);
    /// Its request has ended, and the connection waits for the next one.
    void idle(int socket);

private:
    enum class State : std::uint8_t { Idle, Receiving, Answering };
    /// When a connection took its mark, in the order of the marks.
    using Moment = std::uint64_t;
    struct Client;

    struct Connection {
        int socket = -1;
        Client* client = nullptr;
        State state = State::Idle;
        Moment since = 0;
        /// Its neighbours among its client's connections of the same kind, idle or under way.
        Connection* older = nullptr;
        Connection* newer = nullptr;
    };
    /// Connections in the order of their marks. Every mark puts its connection last, so that keeping the
    /// order takes no search and no memory, which each request would pay twice.
    struct Queue {
        Connection* oldest = nullptr;
        Connection* newest = nullptr;

        void append(Connection& connection);
        void unlink(Connection& connection);
        /// The oldest but `newcomer`, if any.
        Connection* oldestBut(int newcomer) const;
    };
    struct Client {
        std::string name;
        std::size_t held = 0;
        Queue idle;
        Queue underWay;

        Queue& queueOf(const Connection& connection);
    };

    /// Gives up the slot of one connection, as the class says; never that of `newcomer`.
    void makeRoom(int newcomer);
    /// Where the connection evicted was receiving a body, it has the answer 408.
    static void evict(const Connection& connection);
    /// Counts the connection for `client`, and queues it by its mark.
    void add(Connection& connection, const std::string& client);
    void remove(Connection& connection);
    void mark(Connection& connection, State state);
    Connection* find(int socket);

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

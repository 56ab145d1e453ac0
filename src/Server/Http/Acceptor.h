#pragma once

#include "System/Descriptor.h"

#include <sys/socket.h>

#include <functional>
#include <thread>

namespace zorvanek::server {

/// Takes the connections that come to a listening socket, on a thread of its own, and hands each one on.
/// Where the HTTP library's threads took them themselves, whichever thread woke first took each one, so
/// that a few threads could hold most of the connections while the others stood idle; handed on, the library
/// gives each to a thread by its socket's number, which spreads them evenly.
class Acceptor {
public:
    /// Whether a connection may come in now. While none may, new ones wait in the system's backlog.
    using Room = std::function<bool()>;
    /// Takes a new connection's socket, which it then owns, and its peer's address. Where it throws, it has
    /// not taken the socket, and the acceptor closes it.
    using Handover = std::function<void(int socket, const sockaddr& peer, socklen_t size)>;

    /// Takes over the listening socket, which closes when the acceptor goes.
    Acceptor(int listening, Room room, Handover handover);
    Acceptor(const Acceptor&) = delete;
    Acceptor& operator=(const Acceptor&) = delete;
    /// Takes no connection once it returns.
    ~Acceptor();

private:
    /// Takes connections until asked to stop.
    void run(const std::stop_token& stop);
    /// Waits until the socket has a connection, false where the acceptor is stopping instead.
    bool waitForConnection() const;
    /// `_room` and `_handover`, whose exceptions would end the server.
    bool hasRoom() const;
    void handOver(int socket, const sockaddr& peer, socklen_t size) const;
    /// Waits a little, unless the acceptor is stopping.
    void pause() const;

    Descriptor _listening;
    Descriptor _stopping;  // readable once the acceptor is asked to stop
    Room _room;
    Handover _handover;
    std::jthread _thread;  // last, so that it stops before the rest goes
};

}  // namespace zorvanek::server

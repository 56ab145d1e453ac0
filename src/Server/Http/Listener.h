#pragma once

#include "System/Descriptor.h"

#include <string>

struct addrinfo;

namespace zorvanek::server {

/// A listening socket. It exists before the server so that the address is known, even for port 0.
class Listener {
public:
    /// Takes "HOST:PORT" or "[IPv6]:PORT"; throws where it cannot listen there.
    explicit Listener(const std::string& address);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// "http://HOST:PORT", with the port that the system gave.
    const std::string& url() const { return _url; }

    /// Hands the socket over to whoever will close it.
    int release() { return _socket.release(); }

private:
    Listener(const std::string& address, const addrinfo& found);

    Descriptor _socket;
    std::string _url;
};

}  // namespace zorvanek::server

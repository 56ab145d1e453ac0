/*
 * Turns a "HOST:PORT" text into a bound, listening, non-blocking socket and the URL that reaches
 * it. The text is split and resolved first, the socket is then opened for the first address found,
 * and the port is read back from the system last. A step that fails ends in `fail`, whose
 * exception names the address as it was given.
 */
#include "Server/Http/Listener.h"

#include <fmt/core.h>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace zorvanek::server {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

[[noreturn]] void fail(const std::string& address, std::string_view reason)
{
    throw std::runtime_error(fmt::format("cannot listen on {}: {}", address, reason));
}

bool isPort(std::string_view text)
{
    // The 16-bit type sets the range: "65536" overflows and is refused, as are "" and "80x", while
    // "0" passes and lets the system choose.
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc() && end == text.end();
}

AddressList resolve(const std::string& address)
{
    // The last colon splits, since an IPv6 host has colons of its own: "[::1]:80" gives "[::1]"
    // and "80", and the brackets go before the lookup.
    const auto colon = address.rfind(':');
    if (colon == std::string::npos || !isPort(address.substr(colon + 1)))
        fail(address, "expected HOST:PORT");

    std::string host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);

    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), address.c_str() + colon + 1, &hints, &found))
        fail(address, gai_strerror(error));
    return {found, freeaddrinfo};
}

unsigned portOf(int socket)
{
    sockaddr_in6 bound{};  // large enough for either family, and both keep the port in the same place
    socklen_t size = sizeof bound;
    getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size);
    return ntohs(bound.sin6_port);
}

}  // namespace

// The address list is a temporary that lives until the delegated constructor returns, so `found`
// must not be kept beyond it.
Listener::Listener(const std::string& address) : Listener(address, *resolve(address)) {}

Listener::Listener(const std::string& address, const addrinfo& found)
    : _socket(socket(found.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    const int on = 1;  // a restart need not wait for the last run's connections to fade
    // The order matters: the option has to be set before `bind`, and the chain stops at the first
    // failure, so `errno` still tells of that one.
    if (!_socket.isOpen() || setsockopt(_socket.number(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(_socket.number(), found.ai_addr, found.ai_addrlen) != 0 ||
        listen(_socket.number(), SOMAXCONN) != 0)
        fail(address, std::strerror(errno));
    // The host keeps its brackets here, as a URL needs them.
    _url = fmt::format("http://{}:{}", address.substr(0, address.rfind(':')), portOf(_socket.number()));
}

}  // namespace zorvanek::server

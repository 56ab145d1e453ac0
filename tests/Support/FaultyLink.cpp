/*
 * Relays HTTP between a client and the server, one request for each accepted connection. A call of
 * pump() accepts callers, gathers their bytes and hands a whole request to serve(), which applies
 * the first matching fault, asks the server over a fresh connection and writes a rebuilt answer.
 * Nothing moves between calls of pump(), and serve() blocks until the server has answered.
 */
#include "Support/FaultyLink.h"

#include "Support/HttpConnection.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <system_error>

namespace zorvanek::test {
namespace {

// With the blank line at offset 60 and a Content-Length of 5, a request is whole from 60 + 4 + 5 =
// 69 bytes on. Without that header, find gives npos, which is not below headEnd, so the length is
// 0.
bool isWholeRequest(const std::string& text)
{
    constexpr std::string_view BLANK_LINE = "\r\n\r\n";
    constexpr std::string_view LENGTH_HEADER = "Content-Length: ";
    const std::size_t headEnd = text.find(BLANK_LINE);
    if (headEnd == std::string::npos)
        return false;
    const std::size_t header = text.find(LENGTH_HEADER);
    const std::size_t length = header < headEnd ? std::stoul(text.substr(header + LENGTH_HEADER.size())) : 0;
    return text.size() >= headEnd + BLANK_LINE.size() + length;
}

}  // namespace

FaultyLink::FaultyLink(int serverPort)
    : _serverPort(serverPort), _socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    // The port is left at 0 for the system to choose, and getsockname then writes the chosen one
    // into the same structure.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (!_socket.isOpen() || bind(_socket.number(), generic, size) != 0 ||
        listen(_socket.number(), SOMAXCONN) != 0 || getsockname(_socket.number(), generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen");
    _port = ntohs(address.sin_port);
}

int FaultyLink::count(const std::string& request) const
{
    return static_cast<int>(
        std::ranges::count_if(_requests, [&](const std::string& each) { return each.starts_with(request); }));
}

void FaultyLink::pump()
{
    // The listening socket does not block, so this ends once nobody is waiting. Accepted sockets
    // do block, hence MSG_DONTWAIT below.
    for (int caller = 0; (caller = accept4(_socket.number(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        _callers.emplace_back(caller);

    _callers.remove_if([this](Caller& caller) {
        std::array<char, 16384> buffer{};
        const ssize_t size = recv(caller.socket.number(), buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (size < 0 && errno == EAGAIN)
            return false;
        if (size > 0) {
            caller.received.append(buffer.data(), size);
            if (!isWholeRequest(caller.received))
                return false;
            serve(caller);
        }
        return true;  // which closes it
    });
}

FaultyLink::Fault FaultyLink::takeFaultFor(const std::string& request)
{
    const auto fault =
        std::ranges::find_if(_faults, [&](const Fault& each) { return request.starts_with(each.request); });
    if (fault == _faults.end())
        return {};
    // A copy, since the erase below destroys the original, and since the action may itself call
    // inject() or clear() while serve() still uses the fault. With times = 2 the second strike
    // removes it.
    Fault struck = *fault;
    if (--fault->times == 0)
        _faults.erase(fault);
    return struck;
}

void FaultyLink::serve(const Caller& caller)
{
    // Only the request line is kept, and before a fault can strike, so count() includes requests
    // that never reach the server.
    _requests.push_back(caller.received.substr(0, caller.received.find('\r')));
    const Fault fault = takeFaultFor(caller.received);
    if (fault.loss == Loss::Request)
        return;
    if (fault.loss == Loss::NotFound) {
        constexpr std::string_view PAGE = "<html><body>404 Not Found</body></html>";
        const std::string text = fmt::format(
            "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Type: text/html\r\nContent-Length: "
            "{}\r\n\r\n{}",
            PAGE.size(), PAGE);
        send(caller.socket.number(), text.data(), text.size(), MSG_NOSIGNAL);
        return;
    }

    HttpConnection server(_serverPort);
    const HttpAnswer answer = server.send(caller.received) ? server.receive() : HttpAnswer();
    if (fault.meanwhile)
        fault.meanwhile();
    // Returning without a word makes pump() close the caller, so a lost answer and a server that
    // hung up look the same to the client.
    if (answer.status == 0 || fault.loss == Loss::Answer)
        return;
    const std::string text = fmt::format(
        "HTTP/1.1 {} \r\nConnection: close\r\nETag: {}\r\nNext-Cursor: {}\r\nContent-Length: {}\r\n\r\n{}",
        answer.status, answer.etag, answer.cursor, answer.body.size(), answer.body);
    send(caller.socket.number(), text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace zorvanek::test

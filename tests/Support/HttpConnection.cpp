/*
 * Speaks just enough HTTP over a blocking socket to test a server. receive() gathers bytes in
 * _received until takeAnswer() can cut one whole answer off the front; what follows stays there
 * for the next call. A closed connection shows as false from send() and as status 0 from
 * receive(), not as an exception.
 */
#include "Support/HttpConnection.h"

#include <fmt/core.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <system_error>

namespace zorvanek::test {
namespace {

constexpr timeval PATIENCE{.tv_sec = 60};
constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEAD_END = "\r\n\r\n";
constexpr std::string_view VERSION = "HTTP/1.1 ";

// Callers start a header's prefix with a line feed so that it matches only at the start of a line.
// The last header has no line end in `head`, and then the rest is taken.
std::string headerValue(std::string_view head, std::string_view prefix)
{
    const auto start = head.find(prefix);
    if (start == std::string_view::npos)
        return "";
    head.remove_prefix(start + prefix.size());
    return std::string(head.substr(0, head.find(LINE_END)));
}

}  // namespace

std::string clientAddress(int client)
{
    constexpr int PER_BYTE = 250;
    return fmt::format("127.0.{}.{}", client / PER_BYTE % PER_BYTE, 1 + client % PER_BYTE);
}

HttpConnection::HttpConnection(int port, const std::string& from)
    : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    if (!_socket.isOpen())
        throw std::system_error(errno, std::generic_category(), "socket");
    // Makes a silent recv fail with EAGAIN after PATIENCE, which receive() turns into an
    // exception.
    setsockopt(_socket.number(), SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
    sockaddr_in source{.sin_family = AF_INET};
    if (inet_pton(AF_INET, from.c_str(), &source.sin_addr) != 1 ||
        bind(_socket.number(), reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot connect from that address");
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(_socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        shutdown(_socket.number(), SHUT_RDWR);
}

bool HttpConnection::send(std::string_view bytes)
{
    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise SIGPIPE
    // and end the test program.
    return ::send(_socket.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

HttpAnswer HttpConnection::receive()
{
    std::array<char, 65536> piece;
    for (;;) {
        // Looks at the buffer first, as one recv may have brought several answers.
        if (auto answer = takeAnswer())
            return std::move(*answer);

        const ssize_t size = recv(_socket.number(), piece.data(), piece.size(), 0);
        if (size < 0 && errno == EAGAIN)
            throw std::runtime_error("the server neither answers nor hangs up");
        if (size <= 0)
            return {};
        _received.append(piece.data(), size);
    }
}

bool HttpConnection::hasNews() const
{
    pollfd watched{.fd = _socket.number(), .events = POLLIN};
    // A timeout of 0 only looks and does not wait. poll reports a hang-up even though only POLLIN
    // is asked for.
    return _closing || !_received.empty() || poll(&watched, 1, 0) > 0;
}

std::optional<HttpAnswer> HttpConnection::takeAnswer()
{
    const auto headSize = _received.find(HEAD_END);
    if (headSize == std::string::npos)
        return std::nullopt;

    // A view into _received, so every value must be copied out of it before the erase below.
    const std::string_view head(_received.data(), headSize);
    const std::size_t bodyStart = headSize + HEAD_END.size();
    // The leading zero makes a missing header read as 0, while "42" becomes "042" and still gives
    // 42.
    const std::size_t bodySize = std::stoul("0" + headerValue(head, "\nContent-Length: "));
    if (_received.size() < bodyStart + bodySize)
        return std::nullopt;

    HttpAnswer answer{.status = std::stoi(headerValue(head, VERSION)),
                      .body = _received.substr(bodyStart, bodySize),
                      .etag = headerValue(head, "\nETag: "),
                      .cursor = headerValue(head, "\nNext-Cursor: "),
                      .retryAfter = headerValue(head, "\nRetry-After: ")};
    _closing = headerValue(head, "\nConnection: ") == "close";
    _received.erase(0, bodyStart + bodySize);
    return answer;
}

}  // namespace zorvanek::test

#include "Server/Http/Acceptor.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace zorvanek::server {
namespace {

/// How long to wait before looking again for room, or after the system failed: it may be short of
/// descriptors or memory for a while, and the connections wait in the backlog meanwhile.
constexpr int RETRY_MS = 20;

/// An error of one connection or of one wait, after which the next may well go through.
bool isPassing(int error)
{
    return error == EAGAIN || error == EINTR || error == ECONNABORTED;
}

}  // namespace

Acceptor::Acceptor(int listening, Room room, Handover handover)
    : _listening(listening),
      _stopping(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      _room(std::move(room)),
      _handover(std::move(handover))
{
    if (!_stopping.isOpen())
        throw std::runtime_error("cannot make the acceptor's signal");
    _thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

Acceptor::~Acceptor()
{
    _thread.request_stop();
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(_stopping.number(), &one, sizeof one);
}

void Acceptor::run(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        if (!waitForConnection())
            continue;
        if (!hasRoom()) {
            pause();
            continue;
        }
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int socket = accept4(_listening.number(), reinterpret_cast<sockaddr*>(&peer), &size,
                                   SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket >= 0)
            handOver(socket, reinterpret_cast<const sockaddr&>(peer), size);
        else if (!isPassing(errno))
            pause();
    }
}

bool Acceptor::hasRoom() const
{
    try {
        return _room();
    } catch (...) {
        return false;  // it is asked again after a pause
    }
}

void Acceptor::handOver(int socket, const sockaddr& peer, socklen_t size) const
{
    try {
        _handover(socket, peer, size);
    } catch (...) {
        close(socket);  // a connection that cannot be set up is closed, and the acceptor takes the next one
    }
}

bool Acceptor::waitForConnection() const
{
    std::array<pollfd, 2> watched{{{.fd = _listening.number(), .events = POLLIN, .revents = 0},
                                   {.fd = _stopping.number(), .events = POLLIN, .revents = 0}}};
    if (poll(watched.data(), watched.size(), -1) < 0) {
        if (!isPassing(errno))
            pause();
        return false;
    }
    // An error of the socket counts too: `accept4` says what it is.
    return watched[0].revents != 0 && watched[1].revents == 0;
}

void Acceptor::pause() const
{
    pollfd watched{.fd = _stopping.number(), .events = POLLIN, .revents = 0};
    poll(&watched, 1, RETRY_MS);
}

}  // namespace zorvanek::server

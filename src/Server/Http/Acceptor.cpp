#include "Server/Http/Acceptor.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace zorvanek::server {
namespace {

/// How often to look again for room, or for a descriptor, while there is none.
constexpr int RETRY_MS = 20;

/// The system may run short of descriptors or memory for a moment; the connection then waits in the backlog.
bool isShortOfResources(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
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
        if (!_room()) {
            waitForStop(RETRY_MS);
            continue;
        }
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int socket = accept4(_listening.number(), reinterpret_cast<sockaddr*>(&peer), &size,
                                   SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket >= 0)
            _handover(socket, reinterpret_cast<const sockaddr&>(peer), size);
        else if (isShortOfResources(errno))
            waitForStop(RETRY_MS);
    }
}

bool Acceptor::waitForConnection() const
{
    std::array<pollfd, 2> watched{{{.fd = _listening.number(), .events = POLLIN, .revents = 0},
                                   {.fd = _stopping.number(), .events = POLLIN, .revents = 0}}};
    return poll(watched.data(), watched.size(), -1) > 0 && watched[0].revents != 0 && watched[1].revents == 0;
}

void Acceptor::waitForStop(int timeoutMs) const
{
    pollfd watched{.fd = _stopping.number(), .events = POLLIN, .revents = 0};
    poll(&watched, 1, timeoutMs);
}

}  // namespace zorvanek::server

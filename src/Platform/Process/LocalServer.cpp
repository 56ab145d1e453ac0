#include "Platform/Process/LocalServer.h"

#include "Engine/Owner.h"
#include "Platform/HttpClient.h"
#include "Records/Health.h"
#include "System/Descriptor.h"

#include <fmt/core.h>
#include <fmt/std.h>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>

#include <memory>
#include <thread>
#include <utility>

namespace zorvanek {
namespace {

using namespace std::chrono_literals;

constexpr const char* LOCK_NAME = "server.lock";
constexpr const char* DATABASE_NAME = "server.db";

/// Silent: it takes connections and does not answer within the patience, which a busy machine's own
/// server may do as well as a program that is not ours. Unaccepted: something listens there but takes no
/// connection within the patience, as where nobody accepts those that it has.
enum class Answer { Nobody, Ours, Other, Silent, Unaccepted };

std::runtime_error systemError(std::string_view what)
{
    return std::runtime_error(fmt::format("{}: {}", what, std::generic_category().message(errno)));
}

/// Tries until the lock is had; false where another process holds it for longer than the patience.
bool lock(int descriptor, int operation, const std::filesystem::path& file, const Patience& patience)
{
    while (flock(descriptor, operation | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw systemError(fmt::format("cannot lock {}", file));
        if (patience.over())
            return false;
        std::this_thread::sleep_for(patience.step());
    }
    return true;
}

/// Whether a connection to an address is taken. On this machine a refusal is immediate, but behind a listener
/// whose queue is full the system keeps trying the handshake for minutes: that one waits for the patience.
enum class Connection { Refused, Taken, Pending };

Connection connectTo(const addrinfo& address, const Patience& patience)
{
    const Descriptor socket(
        ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.isOpen())
        throw systemError("cannot open a socket");
    if (connect(socket.number(), address.ai_addr, address.ai_addrlen) == 0)
        return Connection::Taken;
    if (errno != EINPROGRESS && errno != EINTR)  // after either, the handshake goes on and is polled for
        return Connection::Refused;
    for (;;) {
        pollfd connected{.fd = socket.number(), .events = POLLOUT};
        const int polled = poll(&connected, 1, static_cast<int>(patience.step().count()));
        if (polled < 0 && errno != EINTR)
            throw systemError("cannot wait for a connection");
        if (polled > 0) {
            int error = 0;
            socklen_t size = sizeof error;
            if (getsockopt(socket.number(), SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                throw systemError("cannot wait for a connection");
            return error == 0 ? Connection::Taken : Connection::Refused;
        }
        if (patience.over())
            return Connection::Pending;
    }
}

/// The first answer that is not a refusal, for each address of HOST:PORT in turn.
Connection connectTo(const std::string& listen, const Patience& patience)
{
    const std::size_t colon = listen.rfind(':');
    std::string host = listen.substr(0, colon);
    if (host.starts_with('['))
        host = host.substr(1, host.size() - 2);
    const std::string port = listen.substr(colon + 1);

    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        return Connection::Refused;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    for (const addrinfo* address = found; address; address = address->ai_next)
        if (const Connection connection = connectTo(*address, patience); connection != Connection::Refused)
            return connection;
    return Connection::Refused;
}

/// Our server says who it is at its health address, so that another program on the port is never taken
/// for it.
Answer probe(const std::string& url, const std::string& listen, const Patience& patience)
{
    switch (connectTo(listen, patience)) {
    case Connection::Refused:
        return Answer::Nobody;
    case Connection::Pending:
        return Answer::Unaccepted;
    case Connection::Taken:
        break;
    }
    HttpClient http;
    const Owner owner;
    std::optional<HttpResponse> answer;
    // The request outlasts the patience, so that the patience alone decides.
    const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(patience.left()) + 1s;
    http.send({.url = url + "/v1/health", .timeout = timeout}, owner,
              [&answer](const HttpResponse& response) { answer = response; });
    while (!answer && !patience.over())
        http.waitUntilIdle(patience.step());
    if (!answer)
        return Answer::Silent;
    return answer->ok() && answer->body == records::SERVER_HEALTH ? Answer::Ours : Answer::Other;
}

}  // namespace

LocalServer::LocalServer(const Setup& setup, std::stop_token stop)
{
    const std::optional<std::string> listen = listenAddress(setup.url);
    if (!listen) {
        _url = setup.url;  // a server elsewhere is not ours to start
        return;
    }
    try {
        _url = join(setup, *listen, Patience(setup.patience, std::move(stop)));
        return;
    } catch (const CalledOff&) {  // the game is ending, and nobody waits for a reason
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvanek: playing offline: {}\n", error.what());
    }
    // A server that comes up too late then finds nobody to stay for.
    _started.reset();
    _lease.reset();
}

LocalServer::~LocalServer() = default;

std::string LocalServer::join(const Setup& setup, const std::string& listen, const Patience& patience)
{
    std::error_code error;
    std::filesystem::create_directories(setup.folder, error);
    if (error)
        throw std::runtime_error(
            fmt::format("cannot keep the server's files in {}: {}", setup.folder, error.message()));
    holdLease(setup.folder / LOCK_NAME, patience);

    // One copy starts a server at a time; the others then find it.
    const Descriptor folder(open(setup.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        throw systemError(fmt::format("cannot open {}", setup.folder));
    if (!lock(folder.number(), LOCK_EX, setup.folder, patience))
        throw std::runtime_error(fmt::format("another process keeps {} locked", setup.folder));

    switch (probe(setup.url, listen, patience)) {
    case Answer::Ours:
        return setup.url;
    case Answer::Other:
        throw std::runtime_error(fmt::format("another program holds {}", setup.url));
    case Answer::Silent:
        throw std::runtime_error(fmt::format("{} takes connections but does not answer within {} s",
                                             setup.url, setup.patience.count()));
    case Answer::Unaccepted:
        throw std::runtime_error(
            fmt::format("{} takes no connection within {} s", setup.url, setup.patience.count()));
    case Answer::Nobody:
        break;
    }

    _started = std::make_unique<StartedServer>(
        setup.program,
        std::vector<std::string>{"--listen", listen, "--database", (setup.folder / DATABASE_NAME).string(),
                                 "--clients-lock", (setup.folder / LOCK_NAME).string()});
    try {
        _started->waitUntilListening(patience);
    } catch (const CalledOff&) {
        throw;
    } catch (const std::runtime_error&) {
        _started.reset();
        // A copy kept elsewhere may have started one at the same moment.
        if (probe(setup.url, listen, patience) == Answer::Ours)
            return setup.url;
        throw;
    }
    return setup.url;
}

void LocalServer::holdLease(const std::filesystem::path& file, const Patience& patience)
{
    _lease.emplace(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!_lease->isOpen())
        throw systemError(fmt::format("cannot keep the server's files in {}", file.parent_path()));
    if (!lock(_lease->number(), LOCK_SH, file, patience))
        throw std::runtime_error(fmt::format("another process keeps {} locked", file));
}

std::optional<std::string> LocalServer::listenAddress(std::string_view url)
{
    constexpr std::string_view SCHEME = "http://";
    if (!url.starts_with(SCHEME))
        return {};
    std::string_view authority = url.substr(SCHEME.size());
    if (authority.ends_with('/'))
        authority.remove_suffix(1);
    const std::size_t colon = authority.rfind(':');
    if (colon == std::string_view::npos || authority.find('/') != std::string_view::npos)
        return {};
    const std::string_view host = authority.substr(0, colon);
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    if (host == "127.0.0.1" || host == "localhost")
        return fmt::format("127.0.0.1:{}", port);
    if (host == "[::1]")
        return fmt::format("[::1]:{}", port);
    return {};
}

}  // namespace zorvanek

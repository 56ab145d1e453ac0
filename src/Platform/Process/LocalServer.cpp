#include "Platform/Process/LocalServer.h"

#include "BuildSettings.h"
#include "Engine/Owner.h"
#include "Platform/HttpClient.h"
#include "Platform/Process/Spawn.h"
#include "System/Descriptor.h"

#include <fmt/core.h>
#include <fmt/std.h>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>
#include <utility>

namespace zorvanek {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* LOCK_NAME = "server.lock";
constexpr const char* DATABASE_NAME = "server.db";
/// A server that is ending holds the lock until it has gone, which takes as long as its last saves.
constexpr auto LEASE_PATIENCE = 10s;
/// A program that takes connections and never answers them is no server of ours.
constexpr auto PROBE_PATIENCE = 1s;
/// A first start creates the database.
constexpr auto START_PATIENCE = 15s;
constexpr auto RETRY_STEP = 20ms;

enum class Answer { Nobody, Ours, Other };

std::runtime_error systemError(std::string_view what)
{
    return std::runtime_error(fmt::format("{}: {}", what, std::generic_category().message(errno)));
}

/// Tries until the lock is had or the time is up.
bool lock(int descriptor, int operation, Clock::duration patience)
{
    const auto deadline = Clock::now() + patience;
    while (flock(descriptor, operation | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(RETRY_STEP);
    }
    return true;
}

/// Whether a connection to HOST:PORT is taken. On this machine a refusal is immediate.
bool somethingListens(const std::string& listen)
{
    const std::size_t colon = listen.rfind(':');
    std::string host = listen.substr(0, colon);
    if (host.starts_with('['))
        host = host.substr(1, host.size() - 2);
    const std::string port = listen.substr(colon + 1);

    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        return false;
    bool taken = false;
    for (const addrinfo* address = found; address && !taken; address = address->ai_next) {
        const Descriptor socket(::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, 0));
        taken = socket.isOpen() && connect(socket.number(), address->ai_addr, address->ai_addrlen) == 0;
    }
    freeaddrinfo(found);
    return taken;
}

/// Our server says who it is at its health address, so that another program on the port is never taken
/// for it.
Answer probe(const std::string& url, const std::string& listen)
{
    if (!somethingListens(listen))
        return Answer::Nobody;
    HttpClient http;
    const Owner owner;
    HttpResponse answer;
    http.send({.url = url + "/v1/health", .timeout = PROBE_PATIENCE}, owner,
              [&answer](const HttpResponse& response) { answer = response; });
    http.waitUntilIdle(2 * PROBE_PATIENCE);
    return answer.ok() && answer.body == settings::SERVER_HEALTH ? Answer::Ours : Answer::Other;
}

/// Waits for the line that the server prints once it listens; false if it ends first.
bool waitUntilListening(const Spawned& server)
{
    const auto deadline = Clock::now() + START_PATIENCE;
    std::string line;
    while (Clock::now() < deadline) {
        pollfd ready{.fd = server.output, .events = POLLIN};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(&ready, 1, static_cast<int>(left.count()) + 1) < 0 && errno != EINTR)
            return false;
        std::array<char, 256> bytes{};
        const ssize_t read = ::read(server.output, bytes.data(), bytes.size());
        if (read == 0 || (read < 0 && errno != EAGAIN && errno != EINTR))
            return false;
        line.append(bytes.data(), std::max<ssize_t>(read, 0));
        if (line.find('\n') != std::string::npos)
            return line.starts_with("Listening on ");
    }
    throw std::runtime_error(fmt::format("the server did not answer within {} s", START_PATIENCE.count()));
}

}  // namespace

LocalServer::LocalServer(const Setup& setup)
{
    const std::optional<std::string> listen = listenAddress(setup.url);
    if (!listen) {
        _url = setup.url;  // a server elsewhere is not ours to start
        return;
    }
    try {
        _url = join(setup, *listen);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvanek: playing offline: {}\n", error.what());
        // A server that comes up too late then finds nobody to stay for.
        if (_lease >= 0)
            close(std::exchange(_lease, -1));
    }
}

LocalServer::~LocalServer()
{
    if (_lease >= 0)
        close(_lease);
}

std::string LocalServer::join(const Setup& setup, const std::string& listen)
{
    std::error_code error;
    std::filesystem::create_directories(setup.folder, error);
    if (error)
        throw std::runtime_error(
            fmt::format("cannot keep the server's files in {}: {}", setup.folder, error.message()));
    holdLease(setup.folder / LOCK_NAME);

    // One copy starts a server at a time; the others then find it.
    const Descriptor folder(open(setup.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen() || !lock(folder.number(), LOCK_EX, START_PATIENCE + PROBE_PATIENCE))
        throw systemError(fmt::format("cannot lock {}", setup.folder));

    switch (probe(setup.url, listen)) {
    case Answer::Ours:
        return setup.url;
    case Answer::Other:
        throw std::runtime_error(fmt::format("another program holds {}", setup.url));
    case Answer::Nobody:
        break;
    }

    const Spawned server = spawnDetached(
        setup.program, {"--listen", listen, "--database", (setup.folder / DATABASE_NAME).string(),
                        "--clients-lock", (setup.folder / LOCK_NAME).string()});
    const Descriptor output(server.output);
    if (waitUntilListening(server))
        return setup.url;
    hasEnded(server.pid);
    // A copy kept elsewhere may have started one at the same moment.
    if (probe(setup.url, listen) == Answer::Ours)
        return setup.url;
    throw std::runtime_error(fmt::format("{} did not start", setup.program));
}

void LocalServer::holdLease(const std::filesystem::path& file)
{
    _lease = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_lease < 0)
        throw systemError(fmt::format("cannot keep the server's files in {}", file.parent_path()));
    if (!lock(_lease, LOCK_SH, LEASE_PATIENCE))
        throw systemError(fmt::format("cannot lock {}", file));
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

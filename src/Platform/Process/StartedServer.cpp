#include "Platform/Process/StartedServer.h"

#include "Platform/Process/Spawn.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string_view>
#include <system_error>

namespace zorvanek {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view LISTENING = "Listening on ";
/// A server that is ended before it listens has nothing to save.
constexpr auto END_GRACE = 1s;
/// Of what it says before it listens, only the end can be the reason why it did not.
constexpr std::size_t HEARD_LIMIT = 4096;

/// A descriptor of the child's process, so that its end can be waited for with others.
int openProcess(pid_t child)
{
    return static_cast<int>(syscall(SYS_pidfd_open, child, 0));
}

std::system_error systemError(const std::string& what)
{
    return {errno, std::generic_category(), what};
}

void passOn(std::string_view said)
{
    while (!said.empty()) {
        const ssize_t written = write(STDERR_FILENO, said.data(), said.size());
        if (written <= 0 && errno != EINTR)
            return;
        said.remove_prefix(std::max<ssize_t>(written, 0));
    }
}

/// The last line that it said, as the reason why it did not start.
std::string because(std::string_view said)
{
    while (said.ends_with('\n') || said.ends_with('\r'))
        said.remove_suffix(1);
    const std::size_t start = said.rfind('\n');
    said = said.substr(start == std::string_view::npos ? 0 : start + 1);
    return said.empty() ? "" : fmt::format(": {}", said);
}

}  // namespace

StartedServer::StartedServer(const std::filesystem::path& program, const std::vector<std::string>& arguments)
    : StartedServer(openPipe(), program, arguments)
{}

StartedServer::StartedServer(Pipe&& output, const std::filesystem::path& program,
                             const std::vector<std::string>& arguments)
    : _name(program.string()),
      _output(output.read.release()),
      _pid([&] {
          const Descriptor writeEnd(output.write.release());  // closed here, so that the server's end is seen
          return spawnDetached(program, arguments, writeEnd.number());
      }()),
      _ended(openProcess(_pid)),
      _stopWatch(eventfd(0, EFD_CLOEXEC))
{
    if (!_ended.isOpen() || !_stopWatch.isOpen()) {
        const std::system_error error = systemError("cannot watch " + _name);
        end();
        throw error;
    }
}

StartedServer::Pipe StartedServer::openPipe()
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw systemError("pipe");
    return {.read = Descriptor(ends[0]), .write = Descriptor(ends[1])};
}

StartedServer::~StartedServer()
{
    if (_watch.joinable())
        eventfd_write(_stopWatch.number(), 1);
    else
        end();
}

void StartedServer::waitUntilListening(const Patience& patience)
{
    std::string said;
    while (!patience.over()) {
        pollfd ready{.fd = _output.number(), .events = POLLIN};
        const int polled = poll(&ready, 1, static_cast<int>(patience.step().count()));
        if (polled < 0 && errno != EINTR)
            throw systemError("cannot hear " + _name);
        if (polled <= 0)
            continue;
        std::array<char, 512> bytes{};
        const ssize_t read = ::read(_output.number(), bytes.data(), bytes.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            throw std::runtime_error(fmt::format("{} did not start{}", _name, because(said)));
        said.append(bytes.data(), static_cast<std::size_t>(read));
        for (std::size_t line = 0, end = 0; (end = said.find('\n', line)) != std::string::npos;
             line = end + 1)
            if (std::string_view(said).substr(line).starts_with(LISTENING)) {
                passOn(std::string_view(said).substr(0, line));
                passOn(std::string_view(said).substr(end + 1));
                _watch = std::jthread([this] { watch(); });
                return;
            }
        if (said.size() > HEARD_LIMIT)
            said.erase(0, said.size() - HEARD_LIMIT);
    }
    throw std::runtime_error(
        fmt::format("{} did not say within {} s that it listens", _name, patience.limitInSeconds()));
}

void StartedServer::watch()
{
    enum { OUTPUT, ENDED, STOP };
    std::array<pollfd, 3> watched{{{.fd = _output.number(), .events = POLLIN},
                                   {.fd = _ended.number(), .events = POLLIN},
                                   {.fd = _stopWatch.number(), .events = POLLIN}}};
    for (;;) {
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (watched[STOP].revents != 0)
            return;
        if (watched[OUTPUT].revents != 0) {
            std::array<char, 512> bytes{};
            const ssize_t read = ::read(_output.number(), bytes.data(), bytes.size());
            if (read > 0)
                passOn({bytes.data(), static_cast<std::size_t>(read)});
            else if (read == 0 || errno != EINTR)
                watched[OUTPUT].fd = -1;  // it has closed its end; what is left to watch is its end
            continue;                     // all that it said before it ended comes first
        }
        if (watched[ENDED].revents != 0) {
            waitpid(_pid, nullptr, 0);
            return;
        }
    }
}

void StartedServer::end()
{
    kill(-_pid, SIGTERM);  // its whole session, so that a script takes what it started along
    pollfd ended{.fd = _ended.number(), .events = POLLIN};
    if (!_ended.isOpen() || poll(&ended, 1, static_cast<int>(END_GRACE / 1ms)) != 1)
        kill(-_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
}

}  // namespace zorvanek

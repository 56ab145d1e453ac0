/*
 * Builds a configuration in a temporary prefix from the shipped proxy files, runs nginx on it as a
 * child process and waits until its port takes connections. Everything that can fail in
 * preparation comes before the fork, so such an error leaves no process behind. The child's output
 * and nginx's own messages share one error.log, which log() reads and a failed start quotes. The
 * destructor ends the child before the prefix goes.
 */
#include "Support/NginxProcess.h"

#include "System/Descriptor.h"

#include <fmt/core.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace zorvanek::test {
namespace {

/// The address of the server that the shipped http part names.
constexpr std::string_view SHIPPED_UPSTREAM = "127.0.0.1:8470";
/// Enough for the floods of the tests, where the system allows it.
constexpr rlim_t MOST_OPEN_FILES = 65536;

/// The files that nginx may open: a connection from a client and one to the server for each request.
rlim_t openFiles()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // Capped by the hard limit, which a process without privileges cannot raise. A hard limit of
    // 4096 gives 4096 here and 2048 worker_connections.
    return std::min(files.rlim_max, MOST_OPEN_FILES);
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, std::string_view text)
{
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before nginx can read it.
    std::ofstream(path) << text;
}

sockaddr_in loopback(int port)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// A port of 127.0.0.1 that nobody listens on now.
int freePort()
{
    // Bound to port 0, so that the system picks one. The socket closes on return, which leaves the
    // port for nginx to bind.
    const Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    if (bind(socket.number(), reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
        getsockname(socket.number(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot find a free port");
    return ntohs(address.sin_port);
}

bool takesConnections(int port)
{
    const Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address = loopback(port);
    return connect(socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

/// Where nginx is, or an empty path where it is not installed.
std::filesystem::path program()
{
    // Debian puts it where the PATH of a user who is not root does not look.
    for (const char* folder : {"/usr/sbin", "/usr/local/sbin", "/usr/bin", "/usr/local/bin"})
        if (auto path = std::filesystem::path(folder) / "nginx"; std::filesystem::exists(path))
            return path;
    return {};
}

}  // namespace

NginxProcess::NginxProcess(const std::filesystem::path& shipped, int upstreamPort,
                           std::string_view testServer)
    : _port(freePort())
{
    std::string http = readFile(shipped / "conf.d/zorvanek.conf");
    // Only the first mention is replaced. If the shipped file stops naming this address, the test
    // fails here instead of passing requests to some other server.
    const auto upstream = http.find(SHIPPED_UPSTREAM);
    if (upstream == std::string::npos)
        throw std::runtime_error(fmt::format("conf.d/zorvanek.conf names no server at {}", SHIPPED_UPSTREAM));
    http.replace(upstream, SHIPPED_UPSTREAM.size(), fmt::format("127.0.0.1:{}", upstreamPort));
    writeFile(_prefix / "conf.d/zorvanek.conf", http);
    writeFile(_prefix / "snippets/zorvanek.conf", readFile(shipped / "snippets/zorvanek.conf"));

    const std::string prefix = _prefix.path().string();
    const rlim_t files = openFiles();
    // Without a daemon or a master process, the forked child is the nginx that serves, so _pid is
    // the right one to signal and to wait for. Both servers listen on the same port and nginx
    // chooses by Host; the first one also takes every name but `test`. Doubled braces come out of
    // fmt as single ones.
    writeFile(_prefix / "nginx.conf",
              fmt::format(R"(daemon off;
master_process off;
error_log {prefix}/error.log warn;
pid {prefix}/nginx.pid;
events {{ worker_connections {connections}; }}
http {{
    access_log off;
    client_body_temp_path {prefix}/body;
    proxy_temp_path {prefix}/proxy;
    fastcgi_temp_path {prefix}/fastcgi;
    uwsgi_temp_path {prefix}/uwsgi;
    scgi_temp_path {prefix}/scgi;
    include conf.d/zorvanek.conf;
    server {{
        listen 127.0.0.1:{port};
        include snippets/zorvanek.conf;
    }}
    server {{
        listen 127.0.0.1:{port};
        server_name test;
        {test}
    }}
}}
)",
                          fmt::arg("connections", files / 2), fmt::arg("prefix", prefix),
                          fmt::arg("port", _port), fmt::arg("test", testServer)));

    const std::string nginx = program();
    if (nginx.empty())
        throw std::runtime_error("nginx is not installed: scripts/install-packages.sh installs it");
    // These strings are made before the fork because the child of a program with threads may make
    // only async-signal-safe calls until exec, and allocating memory is not one.
    const std::string configuration = prefix + "/nginx.conf";
    const std::string errors = prefix + "/error.log";
    _pid = fork();
    if (_pid < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (_pid == 0) {
        // Linux sends this signal when the thread that forked ends, not just the whole process, so
        // that thread must outlive the proxy.
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves no proxy behind
        // Appending keeps what arrives through stdout and stderr from overwriting what nginx
        // writes to the same file itself.
        const int log = open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        // Comes after dup2, since it closes `log` as well. A test's socket or pipe left open in
        // the child would keep its other end from seeing the close.
        closefrom(STDERR_FILENO + 1);
        // In one process nginx keeps the limit that it is given.
        rlimit limit{};
        // Read first so that the hard limit stays as it is and only the soft one changes.
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = files;
        setrlimit(RLIMIT_NOFILE, &limit);
        execl(nginx.c_str(), nginx.c_str(), "-p", prefix.c_str(), "-c", configuration.c_str(), "-e",
              errors.c_str(), nullptr);
        // Reached only if exec fails. _exit skips the exit handlers and stream buffers copied from
        // the parent, and the waiting loop below notices the end.
        _exit(EXIT_FAILURE);
    }

    using namespace std::chrono_literals;
    constexpr auto PATIENCE = 30s;
    for (const auto end = std::chrono::steady_clock::now() + PATIENCE; !takesConnections(_port);
         std::this_thread::sleep_for(10ms)) {
        // A child that has ended is reaped by this very call, so only one that still runs needs
        // the kill and the second wait.
        const bool ended = waitpid(_pid, nullptr, WNOHANG) == _pid;
        if (ended || std::chrono::steady_clock::now() > end) {
            if (!ended) {
                ::kill(_pid, SIGKILL);
                waitpid(_pid, nullptr, 0);
            }
            _pid = 0;
            // The destructor does not run for an object whose constructor throws, hence the
            // clean-up above. The log goes into the message now, because _prefix is destroyed as
            // the exception leaves.
            throw std::runtime_error(fmt::format("nginx did not start:\n{}", log()));
        }
    }
}

NginxProcess::~NginxProcess()
{
    // The check matters because kill with 0 would signal the whole process group of the test.
    // Waiting lets nginx finish before _prefix, a member, is destroyed.
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
}

std::string NginxProcess::log() const
{
    // A file that cannot be opened gives an empty string, unlike in readFile, so that a failed
    // start is still reported as such.
    std::ifstream file(_prefix / "error.log");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace zorvanek::test

#include "Platform/Process/LocalServer.h"

#include "Platform/SaveStore.h"
#include "Records/Health.h"
#include "Support/HttpConnection.h"
#include "Support/Pipe.h"
#include "Support/TempDir.h"
#include "System/Descriptor.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <thread>

namespace zorvanek {
namespace {

using namespace std::chrono_literals;
using test::TempDir;
using testing::HasSubstr;
using testing::StartsWith;

/// Far more than anything here takes, so that only a fault runs into it.
constexpr auto PATIENCE = 60s;

bool eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

/// A stand-in for the server: a script that keeps its process id in NAME.pid beside it and then runs the
/// body.
std::string standIn(const TempDir& folder, const std::string& name, const std::string& body)
{
    const std::filesystem::path script = folder / name;
    std::ofstream(script) << "#!/bin/sh\necho $$ > '" << (folder / (name + ".pid")).string() << "'\n"
                          << body << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

/// Whether the process whose id the file holds has ended and been reaped: a zombie is still there.
bool processIsGone(const std::filesystem::path& idFile)
{
    std::string id;
    std::ifstream(idFile) >> id;
    return !id.empty() && !std::filesystem::exists("/proc/" + id);
}

/// A loopback listener on a port of its own. It never accepts: the system queues connections meanwhile, as
/// many as the backlog allows.
class Listener {
public:
    explicit Listener(int backlog = SOMAXCONN) : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(_socket.number(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(_socket.number(), backlog) != 0 ||
            getsockname(_socket.number(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::system_error(errno, std::generic_category(), "listen");
        _port = ntohs(address.sin_port);
    }

    int socket() const { return _socket.number(); }
    int port() const { return _port; }

private:
    Descriptor _socket;
    int _port = 0;
};

/// A listener whose queue is full: the system drops the handshake of every further connection, and tries it
/// again for minutes.
class FullListener {
public:
    FullListener()
    {
        // The first fills a queue of none; the others are there in case the system keeps one more.
        for (int filler = 0; filler < 3; ++filler) {
            const Descriptor& socket =
                _fillers.emplace_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            const sockaddr_in address{.sin_family = AF_INET,
                                      .sin_port = htons(static_cast<std::uint16_t>(_listener.port())),
                                      .sin_addr = {htonl(INADDR_LOOPBACK)}};
            if (connect(socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
                errno != EINPROGRESS)
                throw std::system_error(errno, std::generic_category(), "connect");
            sockaddr_in own{};
            socklen_t size = sizeof own;
            getsockname(socket.number(), reinterpret_cast<sockaddr*>(&own), &size);
            _fillerPorts.push_back(ntohs(own.sin_port));
        }
    }

    int port() const { return _listener.port(); }

    /// Whether a connection other than the fillers' waits for its handshake.
    bool someoneWaits() const
    {
        std::ifstream table("/proc/net/tcp");
        std::string line;
        std::getline(table, line);  // the heading
        constexpr std::string_view SYN_SENT = "02";
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            const auto portOf = [](const std::string& address) {
                return std::stoi(address.substr(address.find(':') + 1), nullptr, 16);
            };
            if (state == SYN_SENT && portOf(remote) == port() &&
                std::ranges::find(_fillerPorts, portOf(local)) == _fillerPorts.end())
                return true;
        }
        return false;
    }

private:
    Listener _listener{0};
    std::deque<Descriptor> _fillers;
    std::vector<int> _fillerPorts;
};

/// A port that nobody listens on, for a while at least.
int freePort()
{
    return Listener().port();
}

/// A program on the port which answers every request with 200 and the body, after a pause.
class AnsweringServer {
public:
    explicit AnsweringServer(std::string body = "hello", std::chrono::milliseconds pause = {})
        : _answering([this, body = std::move(body), pause](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  pollfd waiting{.fd = _listener.socket(), .events = POLLIN};
                  if (poll(&waiting, 1, 10) != 1)
                      continue;
                  const Descriptor client(accept4(_listener.socket(), nullptr, nullptr, SOCK_CLOEXEC));
                  std::array<char, 1024> request{};
                  if (read(client.number(), request.data(), request.size()) > 0) {
                      std::this_thread::sleep_for(pause);
                      const std::string answer =
                          fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
                      (void)!write(client.number(), answer.data(), answer.size());
                  }
              }
          })
    {}

    int port() const { return _listener.port(); }

private:
    Listener _listener;
    std::jthread _answering;
};

/// A copy of the game, as far as the server on this machine is concerned.
class Copy {
public:
    explicit Copy(const std::string& url, const std::filesystem::path& folder, const std::string& server = "",
                  std::optional<int> patienceInSeconds = {})
    {
        std::vector<std::string> command{
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("zorvanek-game-copy"), url,
            folder};
        if (!server.empty() || patienceInSeconds)
            command.push_back(server);
        if (patienceInSeconds)
            command.push_back(std::to_string(*patienceInSeconds));
        std::vector<char*> argv;
        for (std::string& word : command)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const std::string errors = _errors.string();

        _fromCopy = [&] {
            test::Pipe input = test::openPipe();
            test::Pipe output = test::openPipe();
            _pid = fork();
            if (_pid < 0)
                throw std::system_error(errno, std::generic_category(), "fork");
            if (_pid == 0) {
                prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves no copy, and so no server
                dup2(input.read.number(), STDIN_FILENO);
                dup2(output.write.number(), STDOUT_FILENO);
                dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR),
                     STDERR_FILENO);
                execv(argv[0], argv.data());
                _exit(EXIT_FAILURE);
            }
            _input.emplace(input.write.release());
            // The copy's ends close here, so that each side sees where the other stops.
            return std::make_unique<Descriptor>(output.read.release());
        }();
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    ~Copy() { kill(); }

    /// What the copy plays on, once its search is over; empty for offline, and where it never says.
    const std::string& url()
    {
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        while (_fromCopy) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd said{.fd = _fromCopy->number(), .events = POLLIN};
            char byte = 0;
            if (left.count() <= 0 || poll(&said, 1, static_cast<int>(left.count())) != 1 ||
                read(_fromCopy->number(), &byte, 1) != 1 || byte == '\n')
                _fromCopy.reset();
            else
                _url += byte;
        }
        return _url;
    }

    std::string errors() const
    {
        std::ostringstream text;
        text << std::ifstream(_errors).rdbuf();
        return text.str();
    }

    /// Ends it as the game ends; false unless it ended cleanly, and in time.
    bool end()
    {
        _input.reset();
        int status = 0;
        if (!eventually([&] { return waitpid(_pid, &status, WNOHANG) == _pid; })) {
            kill();
            return false;
        }
        _pid = 0;
        return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    }

    void kill()
    {
        if (_pid > 0) {  // never -1, which would be every process that may be signalled
            ::kill(_pid, SIGKILL);
            waitpid(std::exchange(_pid, 0), nullptr, 0);
        }
        _input.reset();
    }

private:
    TempDir _folder;
    std::filesystem::path _errors = _folder / "stderr";
    pid_t _pid = 0;
    std::optional<Descriptor> _input;
    std::unique_ptr<Descriptor> _fromCopy;  ///< until the copy has said where it plays
    std::string _url;
};

class LocalServerTest : public testing::Test {
protected:
    bool answersHealth(test::HttpConnection& connection)
    {
        const std::string_view request = "GET /v1/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (!connection.send(request))
            return false;
        const test::HttpAnswer answer = connection.receive();
        return answer.status == 200 && answer.body == records::SERVER_HEALTH;
    }

    bool serverAnswers() { return answersHealth(*connect()); }

    std::unique_ptr<test::HttpConnection> connect() { return std::make_unique<test::HttpConnection>(port); }

    /// Nothing listens, and the server has let go of the lock that it takes as it ends.
    bool serverIsGone()
    {
        const bool free = [&] {
            const Descriptor lock(open((folder / "server.lock").c_str(), O_RDWR | O_CLOEXEC));
            return lock.isOpen() && flock(lock.number(), LOCK_EX | LOCK_NB) == 0;
        }();
        return free && !test::HttpConnection(port).send("GET");
    }

    TempDir folder;
    int port = freePort();
    std::string url = "http://127.0.0.1:" + std::to_string(port);
};

TEST_F(LocalServerTest, CopiesShareOneServerThatLastsUntilTheLastOfThemEnds)
{
    auto first = std::make_unique<Copy>(url, folder.path());
    ASSERT_EQ(first->url(), url) << first->errors();
    EXPECT_EQ(first->errors(), "");
    EXPECT_TRUE(std::filesystem::exists(folder / "server.db"));
    // One connection throughout: a server that had been started anew would have closed it.
    const auto connection = connect();
    ASSERT_TRUE(answersHealth(*connection));

    Copy second(url, folder.path());
    EXPECT_EQ(second.url(), url);
    EXPECT_TRUE(first->end());
    first.reset();
    // The server looks for clients several times a second. Whether it goes wrongly can only be watched.
    for (const auto until = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < until;)
        ASSERT_TRUE(answersHealth(*connection));

    EXPECT_TRUE(second.end());
    EXPECT_TRUE(eventually([&] { return serverIsGone(); }));
    EXPECT_EQ(second.errors(), "");
}

TEST_F(LocalServerTest, ACopyThatIsKilledLeavesNoServer)
{
    Copy crashing(url, folder.path());
    ASSERT_EQ(crashing.url(), url) << crashing.errors();
    crashing.kill();
    EXPECT_TRUE(eventually([&] { return serverIsGone(); }));

    // And the next copy starts a server of its own.
    Copy next(url, folder.path());
    EXPECT_EQ(next.url(), url) << next.errors();
    EXPECT_TRUE(serverAnswers());
}

TEST_F(LocalServerTest, WhereNoServerOfOursCanBeHadTheCopyGivesUpInTimeAndSaysWhyInOneLine)
{
    constexpr int PATIENCE_IN_SECONDS = 3;
    const AnsweringServer foreign;
    const Listener silent;
    const FullListener full;
    const TempDir scratch;
    std::ofstream(scratch / "file") << "not a folder";
    std::ofstream(scratch / "not-executable") << "#!/bin/sh\n";
    const TempDir locked;
    std::optional<Descriptor> lock(std::in_place, open((locked / "server.lock").c_str(),
                                                       O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    ASSERT_EQ(flock(lock->number(), LOCK_EX), 0);
    const TempDir damaged;
    std::ofstream(damaged / "server.db") << std::string(8192, 'x');
    constexpr int FRESH_PORT = 0;
    struct Case {
        const char* name;
        int port;  ///< FRESH_PORT for one found as the case begins
        std::filesystem::path folder;
        std::string server;
        const char* reason;
    };
    const auto cases = std::to_array<Case>({
        {"another program answers", foreign.port(), folder.path(), "", "another program holds"},
        {"a listener never answers", silent.port(), folder.path(), "",
         "takes connections but does not answer within 3 s"},
        {"a listener's queue is full", full.port(), folder.path(), "", "takes no connection within 3 s"},
        {"the server is missing", port, folder.path(), (scratch / "zorvanek-server").string(),
         "cannot start"},
        {"the server is not executable", port, folder.path(), (scratch / "not-executable").string(),
         "Permission denied"},
        {"the folder cannot be made", port, scratch / "file" / "zorvanek", "",
         "cannot keep the server's files"},
        {"the server ends at once", port, folder.path(),
         standIn(scratch, "ending", "echo 'zorvanek-server: out of luck' >&2; exit 1"),
         "did not start: zorvanek-server: out of luck"},
        {"the server never says that it listens", port, folder.path(),
         standIn(scratch, "hanging",
                 "sleep 600 & echo $! > '" + (scratch / "hanging.child").string() + "'; wait"),
         "did not say within 3 s that it listens"},
        {"its lock is held", port, locked.path(), "", "server.lock\" locked"},
        // The server that starts here binds its port, which must still be free after the cases before.
        {"its database is damaged", FRESH_PORT, damaged.path(), "",
         "did not start: zorvanek-server: database: "},
    });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const int casePort = each.port == FRESH_PORT ? freePort() : each.port;
        Copy copy("http://127.0.0.1:" + std::to_string(casePort), each.folder, each.server,
                  PATIENCE_IN_SECONDS);
        EXPECT_EQ(copy.url(), "");
        const std::string errors = copy.errors();
        EXPECT_THAT(errors, StartsWith("zorvanek: playing offline: "));
        EXPECT_THAT(errors, HasSubstr(each.reason));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_TRUE(copy.end());
    }
    lock.reset();
    EXPECT_TRUE(serverIsGone());
    // What it started and gave up on, it has ended, and none is left a zombie.
    for (const char* started : {"ending.pid", "hanging.pid", "hanging.child"})
        EXPECT_TRUE(eventually([&] { return processIsGone(scratch / started); })) << started;
}

TEST_F(LocalServerTest, OurOwnServerIsKnownByItsAnswerHoweverLateThatComes)
{
    const AnsweringServer slow(records::SERVER_HEALTH, 1500ms);
    Copy copy("http://127.0.0.1:" + std::to_string(slow.port()), folder.path());
    EXPECT_EQ(copy.url(), "http://127.0.0.1:" + std::to_string(slow.port())) << copy.errors();
    EXPECT_EQ(copy.errors(), "");
}

TEST_F(LocalServerTest, TheServerThatACopyStartedIsHeardAndReapedWhileTheCopyRuns)
{
    const TempDir scratch;
    const std::string server =
        standIn(scratch, "server", "echo 'Listening on somewhere'; echo 'zorvanek-server: a later word' >&2");
    Copy copy(url, folder.path(), server);
    EXPECT_EQ(copy.url(), url);
    EXPECT_TRUE(eventually([&] { return processIsGone(scratch / "server.pid"); }));
    EXPECT_TRUE(eventually([&] { return copy.errors() == "zorvanek-server: a later word\n"; }))
        << copy.errors();
    EXPECT_TRUE(copy.end());
}

TEST_F(LocalServerTest, ACopyThatEndsDuringTheSearchEndsAtOnceAndLeavesNothingBehind)
{
    // Far longer than the test may take, so that only a search that is called off ends in time.
    constexpr int LONG_PATIENCE_IN_SECONDS = 3600;
    const TempDir scratch;
    const FullListener full;
    const Listener silent;
    const std::string hanging = standIn(
        scratch, "hanging", "sleep 3600 & echo $! > '" + (scratch / "hanging.child").string() + "'; wait");
    struct Case {
        const char* moment;
        int port;
        std::string server;
        std::function<bool()> reached;
    };
    const auto cases = std::to_array<Case>({
        {"while the handshake waits behind a full queue", full.port(), "",
         [&] { return full.someoneWaits(); }},
        {"while a listener does not answer", silent.port(), "",
         [&] {
             pollfd waiting{.fd = silent.socket(), .events = POLLIN};
             return poll(&waiting, 1, 0) == 1;
         }},
        {"while the server it started has not said that it listens", port, hanging,
         [&] { return std::filesystem::exists(scratch / "hanging.child"); }},
    });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.moment);
        Copy copy("http://127.0.0.1:" + std::to_string(each.port), folder.path(), each.server,
                  LONG_PATIENCE_IN_SECONDS);
        ASSERT_TRUE(eventually(each.reached));
        EXPECT_TRUE(copy.end());
        EXPECT_EQ(copy.errors(), "");
    }
    for (const char* started : {"hanging.pid", "hanging.child"})
        EXPECT_TRUE(eventually([&] { return processIsGone(scratch / started); })) << started;
}

TEST_F(LocalServerTest, TheSaveInTheSameFolderNeverWaitsForTheSearch)
{
    const Listener silent;
    Copy copy("http://127.0.0.1:" + std::to_string(silent.port()), folder.path(), "", 3600);
    ASSERT_TRUE(eventually([&] {
        pollfd waiting{.fd = silent.socket(), .events = POLLIN};
        return poll(&waiting, 1, 0) == 1;
    }));

    std::promise<bool> saved;
    std::jthread saving([&] {
        SaveStore save(folder.path());
        save.set("AppOpens", 1);
        saved.set_value(save.flush());
    });
    std::future<bool> flushed = saved.get_future();
    const bool inTime = flushed.wait_for(PATIENCE) == std::future_status::ready;
    copy.kill();  // so that a save that waits for it ends
    EXPECT_TRUE(inTime);
    EXPECT_TRUE(flushed.get());
    EXPECT_EQ(SaveStore(folder.path()).getInt("AppOpens"), 1);
}

TEST_F(LocalServerTest, TheServerThatACopyStartsReadsNothingOfTheCopys)
{
    const TempDir scratch;
    const std::filesystem::path input = scratch / "input";
    const std::string server =
        standIn(scratch, "server",
                "readlink /proc/self/fd/0 > '" + input.string() + "'; echo 'Listening on somewhere'");
    Copy copy(url, folder.path(), server);
    EXPECT_EQ(copy.url(), url) << copy.errors();
    std::string read;
    std::ifstream(input) >> read;
    EXPECT_EQ(read, "/dev/null");
    EXPECT_TRUE(copy.end());
}

TEST(LocalServerAddress, OnlyPlainHttpToThisMachineGetsAServerStarted)
{
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"http://127.0.0.1:8470", "127.0.0.1:8470"}, {"http://127.0.0.1:8470/", "127.0.0.1:8470"},
        {"http://localhost:9000", "127.0.0.1:9000"}, {"http://[::1]:8470", "[::1]:8470"},
        {"https://127.0.0.1:8470", std::nullopt},    {"http://zorvanek.example.org:8470", std::nullopt},
        {"http://127.0.0.1:8470/api", std::nullopt}, {"http://127.0.0.1", std::nullopt},
        {"http://127.0.0.1:84x0", std::nullopt},     {"", std::nullopt},
    };
    for (const auto& [url, listen] : cases)
        EXPECT_EQ(LocalServer::listenAddress(url), listen) << url;
}

}  // namespace
}  // namespace zorvanek

#include "Server/ServerTest.h"
#include "Server/Support/Limits.h"
#include "Support/NginxProcess.h"
#include "Support/OpenFiles.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;

const std::string PLAYERS = "/v1/records/PlayerEntity";
/// The server's setting for the proxy that the shipped files make, as the hosting guide gives it.
const std::vector<std::string> BEHIND_THE_PROXY = {"--trusted-proxies", "127.0.0.1"};
constexpr int FLOOD_CONNECTIONS = 5000;
const std::string FLOODER = "127.0.0.2";
const ApiClient::Headers NEW_CONNECTION = {"Connection: close"};

constexpr int PAGE_RECORDS = 50;

/// A player record of about `bytes`, in `league`.
std::string padded(std::string_view id, std::size_t bytes, std::string_view league)
{
    return fmt::format(R"({{"id":"{}","league2Player":"{}","padding":"{:{}}"}})", id, league, "", bytes);
}

/// The page of records in `league`.
std::string page(std::string_view league)
{
    return fmt::format("{}?property=twoPlayer&equals={}%7C-1&limit={}", PLAYERS, league, PAGE_RECORDS);
}

/// Stores a page of records of `bytes` each in `league`.
void storePage(ApiClient& owner, std::string_view league, std::size_t bytes)
{
    for (int number = 0; number < PAGE_RECORDS; ++number) {
        const std::string id = fmt::format("{}{}", league, number);
        ASSERT_EQ(owner.put(fmt::format("{}/{}", PLAYERS, id), padded(id, bytes, league)).status, 200);
    }
}

/// Connections of one client, all opened at once and held until each is open, that then send a request
/// each, and one more on a new connection each time one is answered, until the flood is stopped.
class Flood {
public:
    Flood(int port, std::string from, std::string request, int connections)
        : _port(port), _from(std::move(from)), _request(std::move(request))
    {
        for (int opened = 0; opened < connections; ++opened)
            _sockets.push_back({.fd = connect(), .events = POLLOUT, .revents = 0});
        _received.resize(_sockets.size());
        _thread = std::thread([this] { run(); });
    }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    ~Flood()
    {
        stop();
        for (const pollfd& socket : _sockets)
            close(socket.fd);
    }

    /// Waits until `count` requests have been answered, and gives false if that takes too long.
    bool awaitAnswers(int count)
    {
        constexpr auto PATIENCE = 2min;
        std::unique_lock lock(_mutex);
        return _answered.wait_for(lock, PATIENCE, [&] { return _answers >= count; });
    }

    /// Ends it, and gives the number of answers of each status; 0 counts the connections that closed
    /// without one.
    std::map<int, int> stop()
    {
        _stopping = true;
        if (_thread.joinable())
            _thread.join();
        return _statuses;
    }

private:
    int connect() const
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, _from.c_str(), &source.sin_addr);
        if (bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0)
            throw std::system_error(errno, std::generic_category(), "bind");
        sockaddr_in proxy{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(_port))};
        proxy.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Under way or failed, as the poll reports.
        (void)::connect(socket, reinterpret_cast<const sockaddr*>(&proxy), sizeof proxy);
        return socket;
    }

    void run()
    {
        // Held open, silent, until every one of them is.
        for (std::size_t open = 0; open < _sockets.size() && !_stopping;) {
            poll(_sockets.data(), _sockets.size(), POLL_MILLISECONDS);
            for (pollfd& socket : _sockets)
                if (socket.events == POLLOUT && socket.revents != 0) {
                    socket.events = 0;
                    ++open;
                }
        }
        for (pollfd& socket : _sockets)
            sendRequest(socket);
        while (!_stopping) {
            poll(_sockets.data(), _sockets.size(), POLL_MILLISECONDS);
            for (std::size_t index = 0; index < _sockets.size(); ++index)
                if (_sockets[index].revents != 0)
                    takeNews(index);
        }
    }

    void sendRequest(pollfd& socket) const
    {
        socket.events = POLLIN;
        ::send(socket.fd, _request.data(), _request.size(), MSG_NOSIGNAL);
    }

    /// Reads what came, and where the connection has closed counts its answer and opens another.
    void takeNews(std::size_t index)
    {
        pollfd& socket = _sockets[index];
        if (socket.events == POLLOUT) {
            sendRequest(socket);
            return;
        }
        constexpr std::size_t STATUS_LINE = 12;  // "HTTP/1.1 200"
        std::array<char, 64 * 1024> bytes{};
        const ssize_t read = ::read(socket.fd, bytes.data(), bytes.size());
        if (read > 0) {
            std::string& received = _received[index];
            received.append(bytes.data(), std::min<std::size_t>(read, STATUS_LINE - received.size()));
            return;
        }
        const std::string& received = std::exchange(_received[index], "");
        const int status = received.size() == STATUS_LINE ? std::stoi(received.substr(STATUS_LINE - 3)) : 0;
        close(socket.fd);
        socket = {.fd = connect(), .events = POLLOUT, .revents = 0};
        const std::scoped_lock lock(_mutex);
        ++_statuses[status];
        ++_answers;
        _answered.notify_all();
    }

    /// How often the flood looks whether it is to stop.
    static constexpr int POLL_MILLISECONDS = 100;

    int _port;
    std::string _from;
    std::string _request;
    std::vector<pollfd> _sockets;
    std::vector<std::string> _received;
    std::atomic<bool> _stopping = false;
    std::mutex _mutex;
    std::condition_variable _answered;
    std::map<int, int> _statuses;
    int _answers = 0;
    std::thread _thread;
};

TEST(Proxy, AFloodOfOneClientLeavesAnotherSigningInLoadingAndSaving)
{
    ASSERT_TRUE(mayOpen(FLOOD_CONNECTIONS))
        << "this system does not let one process open " << FLOOD_CONNECTIONS << " connections";
    constexpr std::size_t SMALL_RECORD = 1100;
    constexpr std::size_t FRAME_BYTES = 100;
    constexpr std::size_t LARGEST_RECORD = server::limits::PLAYER_BODY_BYTES - FRAME_BYTES;
    ServerProcess server(BEHIND_THE_PROXY);
    ApiClient owner(server.port(), "ann");
    ASSERT_NO_FATAL_FAILURE(storePage(owner, "fair", SMALL_RECORD));
    ApiClient flooder(server.port(), "mallory");
    ASSERT_NO_FATAL_FAILURE(storePage(flooder, "large", LARGEST_RECORD));
    const NginxProcess proxy(PROXY_FILES, server.port());

    // A page of 12.8 MB, over and over, from 5,000 connections that were all open at once.
    Flood flood(proxy.port(), FLOODER, flooder.compose("GET", page("large"), "", NEW_CONNECTION),
                FLOOD_CONNECTIONS);
    ASSERT_TRUE(flood.awaitAnswers(FLOOD_CONNECTIONS)) << proxy.log();

    // The other client opens a new connection for each request, as the game does.
    ApiClient ann(proxy.port());
    const HttpAnswer signIn = ann.signIn("ann", "secret-of-ann");
    EXPECT_EQ(signIn.status, 200) << signIn.body;
    const HttpAnswer loaded = ann.request("GET", page("fair"), "", NEW_CONNECTION);
    EXPECT_EQ(loaded.status, 200) << loaded.body;
    EXPECT_GT(loaded.body.size(), PAGE_RECORDS * SMALL_RECORD);
    const HttpAnswer save = ann.put(PLAYERS + "/ann", padded("ann", 20'000, "fair"), NEW_CONNECTION);
    EXPECT_EQ(save.status, 200) << save.body;

    // The proxy turned the flood away itself, and the server had a connection for all that it let
    // through, which it answered or refused for want of memory. On a busy machine the proxy also closes
    // connections that the flood left silent for the head's 5 s.
    std::map<int, int> statuses = flood.stop();
    EXPECT_GT(statuses[429], 0);
    for (const int answered : {0, 200, 429, 503})
        statuses.erase(answered);
    EXPECT_THAT(statuses, testing::IsEmpty()) << proxy.log();
}

TEST(Proxy, CountsAnIpv6ClientByItsSlash64)
{
    const ServerProcess server;
    // The client's address taken from a header, as from the connection.
    const NginxProcess proxy(PROXY_FILES, server.port(),
                             R"(set_real_ip_from 127.0.0.1;
                                real_ip_header X-Address;
                                location / { return 200 "$zorvanek_client"; })");
    const std::pair<const char*, const char*> cases[] = {
        {"198.51.100.7", "198.51.100.7"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2"},
        {"2001:db8:1:2::5", "2001:db8:1:2"},
        {"2001:db8:0:0:1:0:0:0", "2001:db8:0:0"},
        {"2001:db8::1:2:3:4", "2001:db8:0:0"},
        {"2001:db8::1", "2001:db8:0:0"},
        {"2001:db8:1::5", "2001:db8:1:0"},
        {"2001:db8:1:0:0:0:0:0", "2001:db8:1:0"},
        {"2001::1", "2001:0:0:0"},
        {"2001:0:0:1:2:3:4:5", "2001:0:0:1"},
        {"0:0:0:1:2:3:4:5", "0:0:0:1"},
        {"0:0:1:2:3:4:5:6", "0:0:1:2"},
        {"::1", "0:0:0:0"},
        {"::", "0:0:0:0"},
    };
    HttpConnection connection(proxy.port());
    for (const auto& [address, client] : cases) {
        connection.send(fmt::format("GET / HTTP/1.1\r\nHost: test\r\nX-Address: {}\r\n\r\n", address));
        EXPECT_EQ(connection.receive().body, client) << address;
    }
}

}  // namespace
}  // namespace zorvanek::test

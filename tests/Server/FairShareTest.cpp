#include "Server/ServerTest.h"

#include "Server/Http/HttpServer.h"
#include "Server/Support/Limits.h"

#include "System/Descriptor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <system_error>
#include <thread>

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;

const std::string PLAYERS = "/v1/records/PlayerEntity";
constexpr std::size_t LARGEST_BODY = server::limits::PLAYER_BODY_BYTES;

/// A player record of about `bytes`, in the league that `leagueQuery` asks for.
std::string padded(std::string_view id, std::size_t bytes, std::string_view league = "fair")
{
    return fmt::format(R"({{"id":"{}","league2Player":"{}","padding":"{:{}}"}})", id, league, "", bytes);
}

std::string leagueQuery(std::string_view league = "fair", int limit = 50)
{
    return fmt::format("{}?property=twoPlayer&equals={}%7C-1&limit={}", PLAYERS, league, limit);
}

/// Stores `count` of the largest records that a player may save, in the league "large".
void storeLargest(ApiClient& owner, int count)
{
    constexpr std::size_t FRAME_BYTES = 100;
    for (int number = 0; number < count; ++number) {
        const std::string id = fmt::format("large{}", number);
        ASSERT_EQ(
            owner.put(fmt::format("{}/{}", PLAYERS, id), padded(id, LARGEST_BODY - FRAME_BYTES, "large"))
                .status,
            200);
    }
}

/// A signed-in player from 127.0.0.1 with a page of 50 records, 56 KB in all, and a save of 20 KB to
/// make, as an honest player would read and write while others flood the server.
class Bystander {
public:
    explicit Bystander(int port) : _client(port, "ann")
    {
        constexpr int PAGE = 50;
        for (int number = 0; number < PAGE; ++number)
            EXPECT_EQ(_client.put(fmt::format("{}/{}", PLAYERS, number), padded(std::to_string(number), 1100))
                          .status,
                      200);
    }

    /// Reads the page and makes the save, and expects both to succeed.
    void readAndSave()
    {
        const HttpAnswer page = _client.get(leagueQuery());
        EXPECT_EQ(page.status, 200) << page.body;
        EXPECT_GT(page.body.size(), 55'000U);
        EXPECT_EQ(_client.put(PLAYERS + "/ann", _save).status, 200);
    }

private:
    ApiClient _client;
    std::string _save = padded("ann", 20'000);
};

/// Uploads of the largest body but its last byte, from one address, on as many connections.
std::deque<HttpConnection> holdUploads(int port, const std::string& from, const ApiClient& sender,
                                       int connections = 64, const ApiClient::Headers& headers = {})
{
    const std::string upload =
        sender.compose("PUT", PLAYERS + "/held", std::string(LARGEST_BODY, ' '), headers);
    std::deque<HttpConnection> held;
    for (int count = 0; count < connections; ++count)
        held.emplace_back(port, from).send(upload.substr(0, upload.size() - 1));
    return held;
}

constexpr std::string_view ESTABLISHED = "01";

/// The bytes that have reached the server's connections on `port` and that it has not read yet.
std::size_t unreadBytes(int port)
{
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    std::size_t unread = 0;
    for (std::string slot, local, remote, state, queues;
         table >> slot >> local >> remote >> state >> queues;) {
        std::getline(table, line);
        if (state == ESTABLISHED && std::stoi(local.substr(local.find(':') + 1), nullptr, 16) == port)
            unread += std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16);
    }
    return unread;
}

/// Returns once the server has read all that its clients sent.
void awaitRead(int port)
{
    for (int waits = 0; unreadBytes(port) > 0; ++waits) {
        ASSERT_LT(waits, 600) << "the server reads nothing";
        std::this_thread::sleep_for(100ms);
    }
}

/// Whether the server on `port` still has the connection from the client's port.
bool connectedFrom(int port, int clientPort)
{
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    for (std::string slot, local, remote, state; table >> slot >> local >> remote >> state;) {
        std::getline(table, line);
        if (state == ESTABLISHED && std::stoi(local.substr(local.find(':') + 1), nullptr, 16) == port &&
            std::stoi(remote.substr(remote.find(':') + 1), nullptr, 16) == clientPort)
            return true;
    }
    return false;
}

/// A client on a slow link, which takes little of the server's answers at a time: the kernels hold a few
/// segments of an answer, and the server the rest until it leaves.
class SlowClient {
public:
    SlowClient(int port, const std::string& from) : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        constexpr int SEGMENT_BYTES = 536;
        constexpr int WINDOW_BYTES = 4096;
        setsockopt(_socket.number(), IPPROTO_TCP, TCP_MAXSEG, &SEGMENT_BYTES, sizeof SEGMENT_BYTES);
        setsockopt(_socket.number(), SOL_SOCKET, SO_RCVBUF, &WINDOW_BYTES, sizeof WINDOW_BYTES);
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (bind(_socket.number(), reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
            connect(_socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot connect");
    }

    void send(std::string_view bytes) const
    {
        ASSERT_EQ(::send(_socket.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    /// The status and the size of the body of the answer that has come, which is left unread.
    std::pair<int, std::size_t> peekHead() const
    {
        constexpr std::string_view VERSION = "HTTP/1.1 ";
        constexpr std::string_view LENGTH = "\r\nContent-Length: ";
        std::array<char, 1024> head{};
        for (int waits = 0;; ++waits) {
            if (waits == 600)
                throw std::runtime_error("no answer");
            const ssize_t size = recv(_socket.number(), head.data(), head.size(), MSG_PEEK | MSG_DONTWAIT);
            const std::string_view seen(head.data(), std::max<ssize_t>(size, 0));
            if (seen.find("\r\n\r\n") != std::string_view::npos) {
                const std::size_t length = seen.find(LENGTH) + LENGTH.size();
                return {std::stoi(std::string(seen.substr(VERSION.size(), 3))),
                        std::stoul(std::string(seen.substr(length, seen.find('\r', length) - length)))};
            }
            std::this_thread::sleep_for(100ms);
        }
    }

    /// The port that it connects from.
    int port() const
    {
        sockaddr_in own{};
        socklen_t size = sizeof own;
        getsockname(_socket.number(), reinterpret_cast<sockaddr*>(&own), &size);
        return ntohs(own.sin_port);
    }

private:
    Descriptor _socket;
};

/// The room for uploads and unread answers that the server has, with what the room of a request's head
/// counts against it.
constexpr std::size_t ROOM_BYTES = 32 * 1024 * 1024;

/// Asks on slow connections from 127.0.0.2 that never read for the largest of the player's pages that
/// still fit the server's room, until not even the smallest does. Gives the bytes of the answers held.
std::size_t holdUnreadAnswers(int port, const ApiClient& reader, std::deque<SlowClient>& held)
{
    std::size_t bytes = 0;
    for (const int limit : {50, 25, 12, 6, 3, 2, 1})
        for (bool fits = true; fits;) {
            const SlowClient& asking = held.emplace_back(port, "127.0.0.2");
            asking.send(reader.compose("GET", leagueQuery("large", limit)));
            const auto [status, size] = asking.peekHead();
            fits = status == 200;
            if (fits)
                bytes += size;
            else
                held.pop_back();
        }
    return bytes;
}

/// Fills what room the answers left, but for less than the bytes of a save, with uploads that have not
/// come whole.
void holdTheRest(int port, const ApiClient& sender, std::size_t held, std::deque<SlowClient>& uploads)
{
    constexpr std::size_t LEFT_BYTES = 2000;
    constexpr std::size_t SAVE_BYTES = 20'000;
    const std::string head = sender.compose("PUT", PLAYERS + "/held", std::string(LARGEST_BODY, ' '));
    for (std::size_t room = ROOM_BYTES - held; room >= SAVE_BYTES;) {
        const std::size_t body = std::min(room - LEFT_BYTES, LARGEST_BODY - 1);
        uploads.emplace_back(port, "127.0.0.3").send(head.substr(0, head.size() - LARGEST_BODY + body));
        room -= body;
    }
    awaitRead(port);
}

TEST(FairShare, UploadsHeldFromTwoAddressesLeaveAnswersAndSavesToAThird)
{
    // So patient with clients that only the limits on bodies can make room.
    const ServerProcess server({"--client-timeout", "3600"});
    Bystander ann(server.port());

    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "not signed in");
        const ApiClient sender = signedIn ? ApiClient(server.port(), "mallory") : ApiClient(server.port());
        std::deque<HttpConnection> first = holdUploads(server.port(), "127.0.0.2", sender);
        std::deque<HttpConnection> second = holdUploads(server.port(), "127.0.0.3", sender);

        awaitRead(server.port());
        constexpr int ROUNDS = 10;
        for (int round = 0; round < ROUNDS; ++round)
            ann.readAndSave();
    }
}

TEST(FairShare, OnePlayersUploadsFromEightAddressesLeaveAnswersAndSavesToAnotherPlayer)
{
    const ServerProcess server({"--client-timeout", "3600"});
    Bystander ann(server.port());
    const ApiClient mallory(server.port(), "mallory");

    constexpr int ROUNDS = 3;
    constexpr int ADDRESSES = 8;
    constexpr int UPLOADS = 16;
    for (int round = 0; round < ROUNDS; ++round) {
        // Those that were cut off are sent again.
        std::vector<std::deque<HttpConnection>> uploads;
        for (int address = 2; address < 2 + ADDRESSES; ++address)
            uploads.push_back(
                holdUploads(server.port(), fmt::format("127.0.0.{}", address), mallory, UPLOADS));
        awaitRead(server.port());
        ann.readAndSave();
    }
}

TEST(FairShare, UnreadAnswersOfOnePlayerLeaveAnswersAndSavesToAnotherAddress)
{
    const ServerProcess server({"--client-timeout", "3600"});
    Bystander ann(server.port());
    ApiClient mallory(server.port(), "mallory");
    constexpr int LARGE_RECORDS = 50;
    ASSERT_NO_FATAL_FAILURE(storeLargest(mallory, LARGE_RECORDS));

    constexpr int ROUNDS = 3;
    for (int round = 0; round < ROUNDS; ++round) {
        // Those that were cut off ask again.
        std::deque<SlowClient> answers;
        std::deque<SlowClient> uploads;
        holdTheRest(server.port(), mallory, holdUnreadAnswers(server.port(), mallory, answers), uploads);
        ann.readAndSave();
    }
}

/// The bytes that the process has read from files and sockets so far.
std::size_t bytesReadBy(pid_t process)
{
    std::ifstream io(fmt::format("/proc/{}/io", process));
    for (std::string word; io >> word;)
        if (std::size_t bytes = 0; word == "rchar:" && io >> bytes)
            return bytes;
    throw std::runtime_error("cannot read what the server has read");
}

TEST(FairShare, APageOrARecordThatFindsNoRoomIsRefusedBeforeAnyOfItIsRead)
{
    const ServerProcess server({"--client-timeout", "3600"});
    ApiClient mallory(server.port(), "mallory");
    constexpr int LARGE_RECORDS = 50;
    ASSERT_NO_FATAL_FAILURE(storeLargest(mallory, LARGE_RECORDS));
    std::deque<SlowClient> answers;
    holdUnreadAnswers(server.port(), mallory, answers);

    // From another address, which holds nothing: the player holds the most.
    constexpr int ASKS = 8;
    const std::size_t before = bytesReadBy(server.pid());
    for (const std::string& target : {leagueQuery("large"), PLAYERS + "/large0"})
        for (int ask = 0; ask < ASKS; ++ask) {
            HttpConnection asking(server.port(), "127.0.0.3");
            ASSERT_TRUE(asking.send(mallory.compose("GET", target)));
            const HttpAnswer answer = asking.receive();
            EXPECT_EQ(answer.status, 503) << target;
            EXPECT_FALSE(answer.retryAfter.empty()) << target;
        }
    // The heads of the requests, but not one record.
    EXPECT_LT(bytesReadBy(server.pid()) - before, LARGEST_BODY);
}

TEST(FairShare, OnePlayerFromEightAddressesHasOnlyAFewLargeAnswersUnderWay)
{
    const ServerProcess server({"--client-timeout", "3600"});
    Bystander ann(server.port());
    ApiClient mallory(server.port(), "mallory");
    ASSERT_NO_FATAL_FAILURE(storeLargest(mallory, 1));

    // 64 of the records in all take half the server's room, so only the bound on requests refuses them.
    constexpr int ADDRESSES = 8;
    constexpr int ASKS = 8;
    const std::string load = mallory.compose("GET", PLAYERS + "/large0");
    std::deque<SlowClient> held;
    for (int address = 2; address < 2 + ADDRESSES; ++address)
        for (int ask = 0; ask < ASKS; ++ask)
            held.emplace_back(server.port(), fmt::format("127.0.0.{}", address)).send(load);
    // All at once, long before the short wait cuts off those that are not read.
    const auto answered =
        std::ranges::count_if(held, [](const SlowClient& asking) { return asking.peekHead().first == 200; });
    EXPECT_GT(answered, 0);
    EXPECT_LE(answered, server::limits::REQUESTS_UNDER_WAY_PER_THREAD * server::httpThreads());
    ann.readAndSave();
}

TEST(FairShare, AnAnswerThatIsNotReadIsCutOffAfterTheShortWaitAndOneThatIsReadSlowlyGoesOn)
{
    const ServerProcess server({"--client-timeout", "3600"});
    ApiClient mallory(server.port(), "mallory");
    constexpr int LARGE_RECORDS = 24;
    ASSERT_NO_FATAL_FAILURE(storeLargest(mallory, LARGE_RECORDS));
    const std::string query = mallory.compose("GET", leagueQuery("large", LARGE_RECORDS));
    const SlowClient stalled(server.port(), "127.0.0.2");
    stalled.send(query);
    const std::size_t size = stalled.peekHead().second;

    // Some of it every second, for longer than the short wait in all.
    HttpConnection slow(server.port(), "127.0.0.3");
    ASSERT_TRUE(slow.send(query));
    constexpr std::size_t PIECE_BYTES = 512 * 1024;
    std::string piece(PIECE_BYTES, '\0');
    std::size_t taken = 0;
    for (ssize_t read = 1; read > 0 && taken < size; taken += std::max<ssize_t>(read, 0)) {
        std::this_thread::sleep_for(1s);
        read = recv(slow.socket(), piece.data(), piece.size(), 0);
    }
    EXPECT_GE(taken, size);
    // The one that reads nothing was cut off long before the client's time-out.
    EXPECT_FALSE(connectedFrom(server.port(), stalled.port()));
}

TEST(FairShare, BehindATrustedProxyEachForwardedClientHasAShareOfItsOwn)
{
    for (const bool trusted : {true, false}) {
        SCOPED_TRACE(trusted ? "trusted" : "not trusted");
        std::vector<std::string> environment;
        if (trusted)
            environment.emplace_back("ZORVANEK_TRUSTED_PROXIES=192.0.2.1,127.0.0.5");
        const ServerProcess server({"--client-timeout", "3600", "--connections-per-address", "1000"},
                                   environment);
        ApiClient ann(server.port(), "ann");
        const ApiClient mallory(server.port(), "mallory");

        // Enough to fill the room, all from the proxy.
        constexpr int UPLOADS = 130;
        const std::deque<HttpConnection> held =
            holdUploads(server.port(), "127.0.0.5", mallory, UPLOADS, {"X-Forwarded-For: 10.0.0.1"});
        awaitRead(server.port());

        HttpConnection proxied(server.port(), "127.0.0.5");
        proxied.send(ann.compose("PUT", PLAYERS + "/ann", padded("ann", 20'000),
                                 {"X-Forwarded-For: 198.51.100.7, 10.0.0.2"}));
        EXPECT_EQ(proxied.receive().status, trusted ? 200 : 503);
    }
}

}  // namespace
}  // namespace zorvanek::test

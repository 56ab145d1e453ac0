#include "Server/ServerTest.h"

#include <deque>
#include <fstream>
#include <thread>

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;

const std::string PLAYERS = "/v1/records/PlayerEntity";
constexpr std::size_t LARGEST_BODY = 256 * 1024;

/// A player record of about `bytes`, in the league that `LEAGUE_QUERY` asks for.
std::string padded(std::string_view id, std::size_t bytes)
{
    return fmt::format(R"({{"id":"{}","league2Player":"fair","padding":"{:{}}"}})", id, "", bytes);
}

const std::string LEAGUE_QUERY = PLAYERS + "?property=twoPlayer&equals=fair%7C-1";

/// Uploads of the largest body but its last byte, from one address, as many as it may connect.
std::deque<HttpConnection> holdUploads(int port, const std::string& from, const ApiClient& sender)
{
    constexpr int CONNECTIONS = 64;
    const std::string upload = sender.compose("PUT", PLAYERS + "/held", std::string(LARGEST_BODY, ' '));
    std::deque<HttpConnection> held;
    for (int count = 0; count < CONNECTIONS; ++count)
        held.emplace_back(port, from).send(upload.substr(0, upload.size() - 1));
    return held;
}

/// The bytes that have reached the server's connections on `port` and that it has not read yet.
std::size_t unreadBytes(int port)
{
    constexpr std::string_view ESTABLISHED = "01";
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

TEST(FairShare, UploadsHeldFromTwoAddressesLeaveAnswersAndSavesToAThird)
{
    // So patient with clients that only the limits on bodies can make room.
    const ServerProcess server({"--client-timeout", "3600"});
    ApiClient ann(server.port(), "ann");
    constexpr int PAGE = 50;
    for (int number = 0; number < PAGE; ++number)
        ASSERT_EQ(ann.put(fmt::format("{}/{}", PLAYERS, number), padded(std::to_string(number), 1100)).status,
                  200);
    const std::string save = padded("ann", 20'000);

    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "not signed in");
        const ApiClient sender = signedIn ? ApiClient(server.port(), "mallory") : ApiClient(server.port());
        std::deque<HttpConnection> first = holdUploads(server.port(), "127.0.0.2", sender);
        std::deque<HttpConnection> second = holdUploads(server.port(), "127.0.0.3", sender);

        awaitRead(server.port());
        for (int round = 0; round < 10; ++round) {
            const HttpAnswer page = ann.get(LEAGUE_QUERY);
            ASSERT_EQ(page.status, 200) << page.body;
            ASSERT_GT(page.body.size(), 55'000U);
            ASSERT_EQ(ann.put(PLAYERS + "/ann", save).status, 200);
        }
    }
}

}  // namespace
}  // namespace zorvanek::test

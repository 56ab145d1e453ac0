#include "Server/Saving.h"
#include "Server/ServerTest.h"
#include "Support/Race.h"

#include <nlohmann/json.hpp>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <atomic>
#include <cmath>
#include <deque>
#include <future>
#include <thread>

namespace zorvanek::test {
namespace {

using namespace std::chrono_literals;

constexpr int RACERS = 20;

int numberIn(const std::string& body)
{
    const std::string_view label = R"("number":)";
    return std::stoi(body.substr(body.find(label) + label.size()));
}

/// Files can grow no further than `bytes`, as on a full disk.
void limitFileSize(const ServerProcess& server, rlim_t bytes)
{
    const rlimit limit{.rlim_cur = bytes, .rlim_max = RLIM_INFINITY};
    ASSERT_EQ(prlimit(server.pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
}

/// A game whose seats are taken by these players, of two seats in all.
std::string seated(const std::vector<std::string>& players)
{
    const std::vector<int> colors{0, 1};
    const std::vector<bool> flags(players.size(), false);
    return nlohmann::json{{"id", "g1"},
                          {"numOfPlayers", 2},
                          {"players", players},
                          {"playerNicknames", players},
                          {"colors", std::vector<int>(colors.begin(), colors.begin() + std::ssize(players))},
                          {"seenEndGame", flags},
                          {"surrenders", flags},
                          {"statusAndRankedAndRandom", "0|false|false"},
                          {"statusAndRanked", "0|false"}}
        .dump();
}

TEST_F(ServerTest, RacersForOneSeatLeaveOneJoiner)
{
    ann.put(GAME, seated({"ann"}));
    const int joiners =
        race(server.port(), GAME, RACERS, [](const std::string& body, const std::string& racer) {
            return body == seated({"ann"}) ? std::optional(seated({"ann", racer})) : std::nullopt;
        });
    EXPECT_EQ(joiners, 1);
}

TEST_F(ServerTest, RacersForOneCounterLoseNoUpdate)
{
    const std::string player = PLAYERS + "/ann";
    ann.put(player, numbered(0, "ann"));
    const auto addOne = [](const std::string& body, const std::string&) {
        return numbered(numberIn(body) + 1, "ann");
    };
    EXPECT_EQ(race(server.port(), player, RACERS, addOne), RACERS);
    EXPECT_EQ(numberIn(ann.get(player).body), RACERS);
}

TEST_F(ServerTest, EndingItUnderLoadLosesNoAcknowledgedWrite)
{
    constexpr int WRITERS = 8;
    constexpr int SAVES_BEFORE_THE_END = 200;
    int round = 0;
    for (const auto end : {&ServerProcess::kill, &ServerProcess::stop, &ServerProcess::kill}) {
        const auto id = [round = round++](int writer, int number) {
            return fmt::format("{}-{}-{}", round, writer, number);
        };
        std::atomic<int> saves = 0;
        std::vector<std::future<int>> acknowledged = saveUntilRefused(server.port(), WRITERS, id, saves);
        while (saves < SAVES_BEFORE_THE_END)
            ASSERT_EQ(acknowledged[0].wait_for(1ms), std::future_status::timeout) << "a save failed";

        (server.*end)();
        for (const auto& writer : acknowledged)
            writer.wait();
        server.start();

        expectKept(ann, acknowledged, id);
    }
}

TEST_F(ServerTest, AFullDiskFailsTheSaveAndNothingElse)
{
    const std::string player = PLAYERS + "/g1";
    ann.put(player, numbered(1));

    limitFileSize(server, 4096);
    EXPECT_EQ(ann.put(player, numbered(2), {"Idempotency-Key: k"}).status, 503);
    EXPECT_EQ(ann.get(player).body, numbered(1));

    limitFileSize(server, RLIM_INFINITY);
    EXPECT_EQ(ann.put(player, numbered(2), {"Idempotency-Key: k"}).status, 200);
    EXPECT_EQ(ann.get(player).body, numbered(2));
}

TEST_F(ServerTest, AFullDiskWritesALineASecondAtMost)
{
    constexpr int WRITERS = 8;
    constexpr int SAVES_EACH = 300;
    std::vector<ApiClient> writers;  // signed in while there is room for the sessions
    for (int writer = 0; writer < WRITERS; ++writer)
        writers.emplace_back(server.port(), "writer");

    limitFileSize(server, 4096);
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::future<void>> saving;
        for (int writer = 0; writer < WRITERS; ++writer)
            saving.push_back(std::async(std::launch::async, [&, writer] {
                for (int number = 0; number < SAVES_EACH; ++number) {
                    const std::string id = fmt::format("{}-{}", writer, number);
                    EXPECT_EQ(writers[writer].put(PLAYERS + '/' + id, numbered(number, id)).status, 503);
                }
            }));
    }
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;

    const auto lines = linesOf(server.log());
    EXPECT_FALSE(lines.empty());
    EXPECT_LE(std::ssize(lines), 1 + std::ceil(time.count())) << server.log();
}

TEST_F(ServerTest, ALongReadElsewhereLetsTheLogGrowUntilItEnds)
{
    constexpr int WRITERS = 8;
    constexpr std::uintmax_t LOG_RESTART_BYTES = 32 * 1024 * 1024;
    std::vector<ApiClient> writers;
    for (int writer = 0; writer < WRITERS; ++writer)
        writers.emplace_back(server.port(), "writer");
    int saved = 0;
    const auto saveFromAll = [&](int each) {
        std::vector<std::future<void>> saving;
        for (ApiClient& writer : writers)
            saving.push_back(std::async(std::launch::async, [&writer, first = saved, each] {
                for (int number = first; number < first + each; ++number)
                    ASSERT_EQ(writer
                                  .put(fmt::format("{}/{}", PLAYERS, number),
                                       numbered(number, std::to_string(number)))
                                  .status,
                              200);
            }));
        saved += each;
    };
    const auto logBytes = [this] { return std::filesystem::file_size(server.database().string() + "-wal"); };

    // As a shell left in a transaction does.
    server::storage::Database shell(server.database(), server::storage::Database::Access::ReadOnly);
    shell.runScript("BEGIN; SELECT count(*) FROM sqlite_schema");
    saveFromAll(900);
    EXPECT_GT(logBytes(), LOG_RESTART_BYTES);
    shell.runScript("COMMIT");

    for (int waits = 0; logBytes() > LOG_RESTART_BYTES; ++waits) {
        ASSERT_LT(waits, 600) << "the log never started again";
        saveFromAll(1);
        std::this_thread::sleep_for(100ms);
    }
}

TEST_F(ServerTest, BrokenHttpGetsARefusalOrAClosedConnection)
{
    const std::string put =
        fmt::format("PUT {} HTTP/1.1\r\nHost: h\r\nAuthorization: Bearer {}\r\n", GAME, ann.token());
    const auto chunked = [&put](std::size_t spaces) {
        return fmt::format("{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}{}\r\n0\r\n\r\n", put,
                           gameBody().size() + spaces, gameBody(), std::string(spaces, ' '));
    };
    for (const std::string& bytes :
         {std::string("\x16\x03\x01\r\n\r\n"), "GET /" + std::string(100'000, 'x') + " HTTP/1.1\r\n\r\n",
          put + "Padding: " + std::string(100'000, 'x') + "\r\n\r\n",
          put + "Content-Length: 99999999999\r\n\r\n", put + "Content-Length: -2\r\n\r\n{}",
          put + "Transfer-Encoding: chunked\r\n\r\nzz\r\n{}\r\n0\r\n\r\n", chunked(300'000),
          chunked(3'000'000)}) {
        HttpConnection connection(server.port());
        connection.send(bytes);
        const int status = connection.receive().status;
        EXPECT_TRUE(status == 0 || status / 100 == 4) << status << " for " << bytes.substr(0, 200);
    }

    HttpConnection cutShort(server.port());
    cutShort.send(put + "Content-Length: 10\r\n\r\n{}");
    shutdown(cutShort.socket(), SHUT_WR);
    EXPECT_EQ(cutShort.receive().status, 0);
    EXPECT_EQ(ann.get(GAME).status, 404);

    HttpConnection sound(server.port());
    sound.send(chunked(10));
    EXPECT_EQ(sound.receive().status, 200);
}

TEST_F(ServerTest, ItServesOnBesideIdleAndVanishingClients)
{
    std::deque<HttpConnection> idle;
    for (int count = 0; count < 300; ++count)
        idle.emplace_back(server.port(), clientAddress(count)).send(count % 2 ? "" : "PUT /v1/rec");
    for (int count = 0; count < 100; ++count)
        HttpConnection(server.port(), clientAddress(count)).send(ann.compose("PUT", GAME, gameBody()));

    std::deque<HttpConnection> burst;
    for (int count = 0; count < 300; ++count)
        burst.emplace_back(server.port(), clientAddress(count)).send(ann.compose("PUT", GAME, gameBody()));
    for (HttpConnection& connection : burst)
        ASSERT_EQ(connection.receive().status, 200);
    server.stop();
}

TEST_F(ServerTest, AFloodOfLargeBodiesIsTurnedAwayWhileSmallOnesAreServed)
{
    constexpr int ANSWER_PATIENCE_MS = 60'000;
    const auto large = [](const auto& id) {
        return fmt::format(R"({{"id":"{}","league2Player":"large","padding":"{:250000}"}})", id, "");
    };
    for (int number = 0; number < 50; ++number)
        ASSERT_EQ(ann.put(fmt::format("{}/{}", PLAYERS, number), large(number)).status, 200);
    const std::string query = PLAYERS + "?property=twoPlayer&equals=large%7C-1";
    const std::string player = PLAYERS + "/g1";
    const std::string upload = ann.compose("PUT", player, large("g1"));

    // Answers that nobody reads, and uploads that never end.
    for (const auto& [wave, bytes] :
         {std::pair(1, ann.compose("GET", query)), std::pair(50, upload.substr(0, upload.size() - 1))}) {
        std::deque<HttpConnection> flood;
        for (int waves = 0; ann.get(query).status != 503; ++waves) {
            ASSERT_LT(waves, 10) << "the server holds on to everything";
            for (int count = 0; count < wave; ++count)
                flood.emplace_back(server.port(), clientAddress(std::ssize(flood))).send(bytes);
            // An answer's room is claimed as it is read, so a wave of them has to be under way, or refused,
            // before the next look.
            if (pollfd answered{.fd = flood.back().socket(), .events = POLLIN}; wave == 1) {
                ASSERT_EQ(poll(&answered, 1, ANSWER_PATIENCE_MS), 1) << "the server does not answer";
            }
        }
        EXPECT_EQ(ann.put(player, numbered(wave)).status, 200);
        EXPECT_EQ(ann.get(player).body, numbered(wave));

        flood.clear();
        for (int attempts = 0; ann.get(query).status != 200; ++attempts) {
            ASSERT_LT(attempts, 500) << "the memory was not given back";
            std::this_thread::sleep_for(100ms);
        }
    }
}

TEST(SlowClients, ThousandsOfHalfSentRequestsFromOneAddressLeaveRoomForOthers)
{
    constexpr int HALF_SENT = 5000;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
    ASSERT_GT(files.rlim_cur, HALF_SENT + 100U);

    // So patient with clients that only the cap on each address can make room.
    const ServerProcess server({"--client-timeout", "3600"});
    std::deque<HttpConnection> halfSent;
    for (int count = 0; count < HALF_SENT; ++count)
        halfSent.emplace_back(server.port(), "127.0.0.2").send("GET /v1/health HTTP/1.1\r\nHost: h\r\n");

    HttpConnection honest(server.port());
    honest.send("GET /v1/health HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_EQ(honest.receive().status, 200);
}

TEST(SlowClients, HaveLittleTimeForAHeadOrABodyAndMoreBetweenRequests)
{
    const ServerProcess server({"--client-timeout", "3600"});
    const ApiClient ann(server.port(), "ann");
    const std::string upload = ann.compose("PUT", GAME, gameBody());
    HttpConnection slowHead(server.port()), slowBody(server.port()), idle(server.port());
    slowHead.send("GET /v1/health HTTP/1.1\r\nPadding: ");
    slowBody.send(upload.substr(0, upload.size() - 1));
    idle.send("GET /v1/health HTTP/1.1\r\nHost: h\r\n\r\n");
    ASSERT_EQ(idle.receive().status, 200);

    for (int waits = 0; !slowHead.hasNews() || !slowBody.hasNews(); ++waits) {
        ASSERT_LT(waits, 600) << "still connected";
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(slowHead.receive().status, 0);
    EXPECT_EQ(slowBody.receive().status, 0);
    EXPECT_FALSE(idle.hasNews());
}

TEST(SlowClients, AreCutOffEvenWhileTheyTrickle)
{
    const ServerProcess server({"--client-timeout", "1"});
    const ApiClient ann(server.port(), "ann");
    const std::string upload = ann.compose("PUT", GAME, std::string(100'000, ' '));
    HttpConnection silent(server.port()), slowHead(server.port()), slowBody(server.port());
    slowHead.send("GET /v1/health HTTP/1.1\r\nPadding: ");
    slowBody.send(upload.substr(0, upload.find("\r\n\r\n") + 4));

    for (int bytes = 0; !slowHead.hasNews() || !slowBody.hasNews(); ++bytes) {
        ASSERT_LT(bytes, 500) << "still connected";
        slowHead.send("x");
        slowBody.send(" ");
        std::this_thread::sleep_for(100ms);
    }
    for (HttpConnection* connection : {&silent, &slowHead, &slowBody})
        EXPECT_EQ(connection->receive().status, 0);
    EXPECT_EQ(ApiClient(server.port()).get("/v1/health").status, 200);
}

}  // namespace
}  // namespace zorvanek::test

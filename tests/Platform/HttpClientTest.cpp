/*
 * Checks `HttpClient` over real loopback connections, with a scripted peer at the other end that
 * answers one connection per call of `answer`. A test arranges the answer first, sends its
 * request, and then waits, since callbacks run while the client is waited on or pumped. What the
 * peer read comes back through a future. The last two tests replace the peer with a TLS server and
 * put a `ReachabilityMonitor` on top of the client.
 */
#include "Platform/HttpClient.h"

#include "Platform/ReachabilityMonitor.h"
#include "Support/TempDir.h"
#include "System/Descriptor.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <future>
#include <optional>

namespace zorvanek {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// A listening socket that says exactly what a test tells it to, and otherwise nothing.
class Peer {
public:
    Peer()
    {
        // The port is left at zero so that the system picks a free one, which `getsockname` then
        // reads back for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket.number(), reinterpret_cast<sockaddr*>(&address), size), 0);
        // From here on the system completes connections by itself, so a client can connect before
        // `answer` is called, or without it, and simply hear nothing.
        listen(_socket.number(), 8);
        getsockname(_socket.number(), reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    /// Reads one request as far as `requestEnd`, answers, hangs up, and yields what it read.
    std::future<std::string> answer(std::string response, std::string requestEnd = "\r\n\r\n") const
    {
        // The peer needs a thread of its own because the test's thread is busy driving the client.
        // Keep the returned future: one from `std::async` waits for its task when it is destroyed,
        // so dropping it would block before the request is sent.
        return std::async(std::launch::async, [=, this] {
            const Descriptor connection(accept(_socket.number(), nullptr, nullptr));
            std::string request;
            // Reading byte by byte stops exactly at `requestEnd`, and a connection that closes
            // early ends the loop too.
            for (char byte = 0; !request.ends_with(requestEnd) && read(connection.number(), &byte, 1) == 1;)
                request += byte;
            // Without `MSG_NOSIGNAL`, a client that has already hung up would raise SIGPIPE and
            // end the whole test program.
            send(connection.number(), response.data(), response.size(), MSG_NOSIGNAL);
            return request;
        });
    }

    std::string url;

private:
    Descriptor _socket{socket(AF_INET, SOCK_STREAM, 0)};
};

class Http : public testing::Test {
protected:
    HttpResponse fetch(HttpRequest request)
    {
        // The callback writes to this local, which is sound because the wait below returns after
        // the request is over. If no callback came, `value()` throws and the test fails.
        std::optional<HttpResponse> result;
        http.send(std::move(request), owner, [&](const HttpResponse& response) { result = response; });
        EXPECT_FALSE(result) << "answered from inside the call";
        EXPECT_TRUE(http.busy());
        EXPECT_TRUE(http.waitUntilIdle(60s));
        return result.value();
    }

    Peer peer;
    HttpClient http;
    Owner owner;
};

TEST_F(Http, CarriesMethodHeadersBodyAndETag)
{
    // The default end would stop at the blank line before the body, so the peer reads on to "end",
    // the value of the last form field. The lower-case `etag` shows that the case of a header's
    // name does not matter.
    auto heard = peer.answer("HTTP/1.1 412 No\r\netag: \"7\"\r\nContent-Length: 4\r\n\r\nlate", "end");
    const HttpResponse response = fetch({.method = "PUT",
                                         .url = peer.url + "/" + urlEncode("a/b c"),
                                         .headers = {{"If-Match", "\"6\""}},
                                         .body = formEncode({{"a", "é&="}, {"b", ""}, {"c", "end"}})});
    EXPECT_THAT(heard.get(), AllOf(StartsWith("PUT /a%2Fb%20c "), HasSubstr("If-Match: \"6\"\r\n"),
                                   EndsWith("\r\n\r\na=%C3%A9%26%3D&b=&c=end")));
    // A 412 is still an answer: the status, ETag and body are kept, and only `ok()` is false.
    EXPECT_TRUE(response.answered());
    EXPECT_FALSE(response.ok());
    EXPECT_EQ(response.status, 412);
    EXPECT_EQ(response.etag, "\"7\"");
    EXPECT_EQ(response.body, "late");
}

TEST_F(Http, EveryFailureIsAnErrorAndNoAnswer)
{
    // Announces 50 bytes but hangs up after 9. This one answer goes to the first request in the
    // list, so the order matters: the second finds nobody accepting and runs into its timeout.
    auto heard = peer.answer("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short");
    const std::vector<HttpRequest> requests{
        {.url = peer.url},
        {.url = peer.url, .timeout = 50ms},  // nobody answers any more
        {.url = peer.url, .headers = {{"Authorization", "x\r\nInjected: 1"}}},
        {.url = "http://127.0.0.1:1"},
        {.url = "file:///etc/passwd"},
        {.url = ""},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = fetch(request);
        EXPECT_FALSE(response.answered()) << request.url;
        // The first request did receive a 200 and part of a body, and neither may show in the
        // response.
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error, "");
    }
}

TEST_F(Http, ARequestOutlivesItsOwnerButItsCallbackDoesNot)
{
    auto heard = peer.answer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    http.send({.method = "DELETE", .url = peer.url}, Owner(), [](const HttpResponse&) { FAIL(); });
    bool chained = false;
    // An empty request fails, yet its callback still comes. Sending another from inside that
    // callback must keep the client busy, so that the one wait below covers both.
    http.send({}, owner, [&](const HttpResponse&) {
        http.send({}, owner, [&](const HttpResponse&) { chained = true; });
    });
    EXPECT_TRUE(http.waitUntilIdle(60s));
    EXPECT_THAT(heard.get(), StartsWith("DELETE / "));
    EXPECT_TRUE(chained);

    // The peer has no answer left, so the wait gives up with the request still open, and the
    // fixture is then torn down without the callback running.
    http.send({.url = peer.url}, owner, [](const HttpResponse&) { FAIL(); });
    EXPECT_FALSE(http.waitUntilIdle(1ms));
}

TEST_F(Http, ADrivenClientWaitsForAnswersAndLeavesThemToThePump)
{
    HttpClient driven(HttpClient::Timeouts::Ignore);
    bool answered = false;
    driven.send({.url = peer.url, .timeout = 1ms}, owner, [&](const HttpResponse&) { answered = true; });
    EXPECT_FALSE(driven.waitUntilEnded(300ms)) << "nobody answers, and the timeout does not strike";

    // The request's connection has been waiting in the listener's queue, and the peer accepts it
    // only now.
    auto heard = peer.answer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    // The end of a request and the delivery of its answer are separate steps here: the client
    // stays busy until `pump` runs the callback.
    EXPECT_TRUE(driven.waitUntilEnded(60s));
    EXPECT_FALSE(answered);
    EXPECT_TRUE(driven.busy());
    driven.pump();
    EXPECT_TRUE(answered);
}

TEST_F(Http, RefusesAServerWhoseCertificateNobodyVouchesFor)
{
    const test::TempDir folder;
    const std::string inFolder = "cd '" + folder.path().string() + "' && ";
    // The certificate names the address, so that trust is all it lacks.
    const std::string makeCertificate =
        inFolder +
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout key.pem "
        "-out cert.pem -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -days 1 2>/dev/null";
    // It serves one connection, which a client that did not check would see answered with 200.
    const std::string serve = inFolder + "exec timeout 60 openssl s_server -accept 0 -cert cert.pem "
                                         "-key key.pem -www -naccept 1 2>&1";
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    FILE* server = popen(serve.c_str(), "r");
    ASSERT_NE(server, nullptr);
    std::array<char, 256> line{};
    int port = 0;
    // Port 0 lets the system choose, so the real one is read from the server's output. For "ACCEPT
    // [::]:40001" the last colon is the one before the port, which gives 40001. Should the line
    // never come, `timeout` ends the server and with it this loop.
    while (port == 0 && std::fgets(line.data(), line.size(), server)) {
        const std::string_view text = line.data();
        if (text.starts_with("ACCEPT"))  // ACCEPT [::]:PORT
            port = std::atoi(line.data() + text.rfind(':') + 1);
    }
    ASSERT_NE(port, 0);

    const HttpResponse response = fetch({.url = "https://127.0.0.1:" + std::to_string(port) + "/"});
    // `pclose` waits for the server to exit, which it does after its single connection, so the
    // request has to come first.
    pclose(server);
    EXPECT_FALSE(response.answered());
    EXPECT_THAT(response.error, HasSubstr("certificate"));
}

TEST_F(Http, OnlyAHealthyBackendIsReachable)
{
    const auto probe = [&](const std::string& url) {
        // Stays empty if the monitor never reports, and an empty optional equals neither true nor
        // false, so silence fails the checks too.
        std::optional<bool> available;
        std::optional<ReachabilityMonitor> monitor(std::in_place, http, url, [&](bool result) {
            monitor.reset();
            available = result;
        });
        http.waitUntilIdle(60s);
        return available;
    };
    auto heard = peer.answer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    // The slash at the end of the URL must not be doubled: the path asked for is `/v1/health`, not
    // `//v1/health`.
    EXPECT_EQ(probe(peer.url + "/"), true);
    EXPECT_THAT(heard.get(), StartsWith("GET /v1/health "));
    heard = peer.answer("HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(probe(peer.url), false);
    EXPECT_EQ(probe(""), false);
}

}  // namespace
}  // namespace zorvanek

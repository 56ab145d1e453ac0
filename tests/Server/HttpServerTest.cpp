#include "Server/Http/HttpServer.h"
#include "Support/HttpConnection.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>

namespace zorvanek::test {
namespace {

using namespace server;

/// Something that no function of the server should throw, but that would end it if a callback of the
/// HTTP library let it out.
struct Unforeseen {};

/// An HTTP server in this process whose functions throw where the path ends in "throw": on the head, as
/// it is admitted, or as it is answered.
class Throwing {
public:
    Throwing()
        : _http(
              _listener,
              {.timeout = std::chrono::seconds(15),
               .connectionsPerClient = 64,
               .trustedProxies = TrustedProxies()},
              [](Request& head) {
                  if (head.path.back() == "throw-on-head")
                      throw Unforeseen();
                  return std::size_t{1024};
              },
              [](Request& request) -> Outcome {
                  if (request.path.back() == "throw-on-answer")
                      throw Unforeseen();
                  return Response{};
              })
    {}

    int port() const { return std::stoi(_listener.url().substr(_listener.url().rfind(':') + 1)); }

private:
    Listener _listener{"127.0.0.1:0"};
    HttpServer _http;
};

TEST(HttpServer, AnExceptionOfAnyKindGetsA500AndClosesItsConnectionWhileTheServerGoesOn)
{
    const Throwing server;
    for (const std::string path : {"/throw-on-head", "/throw-on-answer"}) {
        HttpConnection failing(server.port());
        failing.send(fmt::format("POST {} HTTP/1.1\r\nHost: h\r\nContent-Length: 2\r\n\r\n{{}}", path));
        const HttpAnswer failed = failing.receive();
        EXPECT_EQ(failed.status, 500) << path;
        EXPECT_THAT(failed.body, testing::HasSubstr(R"("error":)"));
        EXPECT_EQ(failing.receive().status, 0) << path << " is closed after its answer";
    }
    HttpConnection after(server.port());
    after.send("GET /fine HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_EQ(after.receive().status, 200);
}

}  // namespace
}  // namespace zorvanek::test

#include "Server/ServerTest.h"

#include <nlohmann/json.hpp>

namespace zorvanek::test {
namespace {

/// Sent after each request on its connection: it is answered only where the connection stays open.
const std::string FOLLOWING = "GET /v1/health HTTP/1.1\r\nHost: h\r\n\r\n";

std::string health(std::string_view fields)
{
    return fmt::format("GET /v1/health HTTP/1.1\r\n{}\r\n", fields);
}

class FramingTest : public ServerTest {
protected:
    std::string save(std::string_view fields) const
    {
        const std::string body = gameBody();
        return fmt::format("PUT {} HTTP/1.1\r\nAuthorization: Bearer {}\r\n{}\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                           GAME, ann.token(), fields, body.size(), body);
    }
};

TEST_F(FramingTest, AHeadThatTheLibraryCouldReadOtherwiseThanAProxyIsRefusedAndItsConnectionClosed)
{
    const struct {
        std::string_view what;
        std::string sent;
    } cases[] = {
        {"a blank after chunked", save("Host: h\r\nTransfer-Encoding: chunked \r\n")},
        {"a tab after chunked", save("Host: h\r\nTransfer-Encoding: chunked\t\r\n")},
    };
    for (const auto& [what, sent] : cases) {
        SCOPED_TRACE(what);
        HttpConnection connection(server.port());
        connection.send(sent + FOLLOWING);
        const HttpAnswer answer = connection.receive();
        EXPECT_EQ(answer.status, 400);
        const auto json = nlohmann::json::parse(answer.body, nullptr, false);
        EXPECT_TRUE(json.is_object() && json.contains("error") && json["error"].is_string()) << answer.body;
        EXPECT_EQ(connection.receive().status, 0);
    }
    EXPECT_EQ(ann.get(GAME).status, 404);
}

TEST_F(FramingTest, APlainHeadIsServedAndItsConnectionKept)
{
    const std::string chunked = "Host: h\r\nTransfer-Encoding: {}\r\n";
    const std::string cases[] = {
        health("Host: h\r\n"),
        health("Host:h\r\nX-Note:\r\nY-Note: \t a, b \t\r\n"),
        "\r\n" + health("host: h\r\n"),
        "GET /v1/health HTTP/1.1\nHost: h\n\n",
        "GET /v1/health?x=1&y HTTP/1.1\r\nHost: h\r\n\r\n",
        "GET /v1/health HTTP/1.0\r\nConnection: keep-alive\r\n\r\n",
        save(fmt::format(fmt::runtime(chunked), "chunked")),
        save(fmt::format(fmt::runtime(chunked), "Chunked")),
        save(fmt::format(fmt::runtime(chunked), " \tCHUNKED")),
    };
    for (const std::string& sent : cases) {
        SCOPED_TRACE(sent);
        HttpConnection connection(server.port());
        connection.send(sent + FOLLOWING);
        EXPECT_EQ(connection.receive().status, 200);
        EXPECT_EQ(connection.receive().status, 200);
    }
}

}  // namespace
}  // namespace zorvanek::test

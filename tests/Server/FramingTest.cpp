/*
 * Writes raw bytes to the server's socket to check how it treats the head of an HTTP request.
 * Every case sends its request and a plain second one together, then reads two answers. A head
 * that could be read in two ways must get 400 and no second answer, while an unambiguous one must
 * get 200 for both.
 */
#include "Server/ServerTest.h"

#include <nlohmann/json.hpp>

namespace zorvanek::test {
namespace {

using namespace std::string_literals;

/// Sent after each request on its connection: it is answered only where the connection stays open.
const std::string FOLLOWING = "GET /v1/health HTTP/1.1\r\nHost: h\r\n\r\n";

// Each field has to bring its own line end, since only the blank line that closes the head is
// added here. Empty fields give a request without a Host.
std::string health(std::string_view fields)
{
    return fmt::format("GET /v1/health HTTP/1.1\r\n{}\r\n", fields);
}

class FramingTest : public ServerTest {
protected:
    // Sends the game as one chunk, with its size in hexadecimal, followed by the closing chunk of
    // size 0: a body of 26 bytes would be announced as 1a. The caller's fields must include the
    // Transfer-Encoding, or the body has no framing.
    std::string save(std::string_view fields) const
    {
        const std::string body = gameBody();
        return fmt::format("PUT {} HTTP/1.1\r\nAuthorization: Bearer {}\r\n{}\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                           GAME, ann.token(), fields, body.size(), body);
    }
};

TEST_F(FramingTest, AHeadThatTheLibraryCouldReadOtherwiseThanAProxyIsRefusedAndItsConnectionClosed)
{
    // The case with a NUL needs its s suffix: as a plain literal it would end at the NUL, and the
    // rest of the head would be missing.
    const struct {
        std::string_view what;
        std::string sent;
    } cases[] = {
        {"a blank after chunked", save("Host: h\r\nTransfer-Encoding: chunked \r\n")},
        {"a tab after chunked", save("Host: h\r\nTransfer-Encoding: chunked\t\r\n")},
        {"a blank before the colon", health("Host: h\r\nTransfer-Encoding : chunked\r\n") + "0\r\n\r\n"},
        {"a line with no name after a field", health("Host: h\r\n: x\r\n")},
        {"a line with no name first", health(": x\r\nHost: h\r\n")},
        {"a line that is only a colon", health("Host: h\r\n:\r\n")},
        {"a line that is only a colon, after bare line feeds", "GET /v1/health HTTP/1.1\nHost: h\n:\n\n"},
        {"a line without a name that ends another", health("Host: h\r\nX-Note: a\r\n: x\r\nY: y\r\n")},
        {"a folded line", health("Host: h\r\nX-Note: a\r\n b\r\n")},
        {"a folded line after the first", health("Host: h\r\nX-Note: a\r\n\tb\r\nY: y\r\n")},
        {"a line of blanks", health("Host: h\r\n \r\n")},
        {"a first line that begins with a blank", health(" X-Note: a\r\nHost: h\r\n")},
        {"a name that is no token", health("Host: h\r\nX(Note): a\r\n")},
        {"a lone CR in a value", health("Host: h\r\nX-Note: a\rTransfer-Encoding: chunked\r\n")},
        {"a NUL in a value", health("Host: h\r\nX-Note: a\0b\r\n"s)},
        {"line ends that change", "GET /v1/health HTTP/1.1\r\nHost: h\n\r\n"},
        {"no Host", health("")},
        {"two Hosts", health("Host: h\r\nHost: h\r\n")},
        {"two Hosts in one request of HTTP/1.0",
         "GET /v1/health HTTP/1.0\r\nConnection: keep-alive\r\nHost: h\r\nHost: i\r\n\r\n"},
    };
    for (const auto& [what, sent] : cases) {
        SCOPED_TRACE(what);
        HttpConnection connection(server.port());
        // The second request is already on its way when the first is judged, so a server that went
        // on reading after the refusal would answer it.
        connection.send(sent + FOLLOWING);
        const HttpAnswer answer = connection.receive();
        EXPECT_EQ(answer.status, 400);
        // Parsing without exceptions turns a body that isn't JSON into a value that is no object,
        // so the check fails and prints the body.
        const auto json = nlohmann::json::parse(answer.body, nullptr, false);
        EXPECT_TRUE(json.is_object() && json.contains("error") && json["error"].is_string()) << answer.body;
        // Status 0 means that no further answer came.
        EXPECT_EQ(connection.receive().status, 0);
    }
    // The cases that save a game were refused before they could store it.
    EXPECT_EQ(ann.get(GAME).status, 404);
}

TEST_F(FramingTest, APlainHeadIsServedAndItsConnectionKept)
{
    const std::string chunked = "Host: h\r\nTransfer-Encoding: {}\r\n";
    // These are the near neighbours of the refused heads: blanks before "chunked" are fine though
    // one after it is not, bare line feeds pass if used throughout, and HTTP/1.0 needs no Host.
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
        // The first 200 is for the case itself. The second is for the request behind it, and
        // arrives only if the server found the exact end of the first, chunks included.
        EXPECT_EQ(connection.receive().status, 200);
        EXPECT_EQ(connection.receive().status, 200);
    }
}

}  // namespace
}  // namespace zorvanek::test

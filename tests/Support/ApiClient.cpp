/*
 * Turns method, target and body into HTTP/1.1 bytes and exchanges them over one kept connection,
 * which request() opens when first needed. A successful sign-in stores a token that compose() then
 * adds to later requests.
 */
#include "Support/ApiClient.h"

#include "BuildSettings.h"

#include <fmt/core.h>

#include <stdexcept>

namespace zorvanek::test {

constexpr int OK = 200;

ApiClient::ApiClient(int port, std::string_view playerId) : _port(port)
{
    // The secret follows from the player id, so a second client for the same player presents the
    // same one.
    if (const HttpAnswer answer = signIn(playerId, fmt::format("secret-of-{}", playerId));
        answer.status != OK)
        throw std::runtime_error(fmt::format("cannot sign in: {} {}", answer.status, answer.body));
}

HttpAnswer ApiClient::signIn(std::string_view playerId, std::string_view secret)
{
    HttpAnswer answer =
        post("/v1/sessions", fmt::format(R"({{"gameId":"{}","gameKey":"{}","playerId":"{}","secret":"{}"}})",
                                         settings::GAME_ID, settings::GAME_KEY, playerId, secret));
    if (answer.status == OK) {
        // Takes what lies between the first quote after the first colon and the last quote:
        // {"token":"abc"} gives abc. This holds only while the body has a single string member.
        const auto start = answer.body.find('"', answer.body.find(':')) + 1;
        _token = answer.body.substr(start, answer.body.rfind('"') - start);
    }
    return answer;
}

HttpAnswer ApiClient::request(std::string_view method, std::string_view target, std::string_view body,
                              const Headers& headers)
{
    // Checked before sending, because after a failed exchange nobody could tell whether the server
    // had already acted on the request.
    if (!_connection || _connection->hasNews())
        _connection = std::make_unique<HttpConnection>(_port);
    _connection->send(compose(method, target, body, headers));
    return _connection->receive();
}

std::string ApiClient::compose(std::string_view method, std::string_view target, std::string_view body,
                               const Headers& headers) const
{
    std::string bytes = fmt::format("{} {} HTTP/1.1\r\nHost: localhost\r\nContent-Length: {}\r\n", method,
                                    target, body.size());
    if (!_token.empty())
        bytes += fmt::format("Authorization: Bearer {}\r\n", _token);
    for (const std::string& header : headers)
        bytes += header + "\r\n";
    return bytes.append("\r\n").append(body);
}

}  // namespace zorvanek::test

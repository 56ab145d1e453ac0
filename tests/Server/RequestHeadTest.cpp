#include "BuildSettings.h"
#include "Server/ServerTest.h"

#include <nlohmann/json.hpp>

namespace zorvanek::test {
namespace {

void expectRefusal(const HttpAnswer& answer, int status)
{
    EXPECT_EQ(answer.status, status);
    const auto json = nlohmann::json::parse(answer.body, nullptr, false);
    EXPECT_TRUE(json.is_object() && json["error"].is_string()) << answer.body;
}

TEST_F(ServerTest, WhatTheHeadCannotHaveIsRefusedBeforeAnyBody)
{
    const auto head = [](std::string_view requestLine, std::string_view fields) {
        return fmt::format("{}\r\nHost: h\r\n{}\r\n", requestLine, fields);
    };
    const std::string upload = fmt::format("PUT {} HTTP/1.1", GAME);
    const std::string padding(20'000, 'x');
    const std::string login =
        fmt::format(R"({{"gameId":"{}","gameKey":"{}","playerId":"p","secret":"{:5000}"}})",
                    settings::GAME_ID, settings::GAME_KEY, "");
    const struct {
        int status;
        std::string sent;
    } cases[] = {
        {401, head(upload, "Content-Length: 200000\r\n")},
        {401, head(upload, "Content-Length: 200000\r\nAuthorization: Bearer forged\r\n")},
        {413, head("POST /v1/sessions HTTP/1.1", "Content-Length: 100000\r\n")},
        {413,
         head("POST /v1/sessions HTTP/1.1", fmt::format("Content-Length: {}\r\n", login.size())) + login},
        {431, head("GET /v1/health HTTP/1.1", "Padding: " + padding + "\r\n")},
        {431, head("GET /v1/health?" + padding + " HTTP/1.1", "")},
    };
    for (const auto& [status, sent] : cases) {
        SCOPED_TRACE(sent.substr(0, 100));
        HttpConnection connection(server.port());
        connection.send(sent);
        expectRefusal(connection.receive(), status);
    }
    EXPECT_EQ(ann.get(GAME).status, 404);
}

TEST_F(ServerTest, AHeadThatDoesNotSayPlainlyWhereItsBodyEndsIsRefusedAndItsConnectionClosed)
{
    const auto request = [](std::string_view target, std::string_view fields, std::string_view body) {
        return fmt::format(
            "POST {} HTTP/1.1\r\nHost: h\r\n{}\r\n{}GET /v1/health HTTP/1.1\r\nHost: h\r\n\r\n", target,
            fields, body);
    };
    std::string manyArguments = "/v1/sessions?a=0";
    for (int argument = 1; argument < 500; ++argument)
        manyArguments += fmt::format("&a={}", argument);
    std::string longChunked;
    for (int chunk = 0; chunk < 40; ++chunk)
        longChunked += fmt::format("10000\r\n{}\r\n", std::string(0x10000, ' '));
    longChunked += "0\r\n\r\n";
    const std::string sessions = "/v1/sessions";
    const struct {
        int status;
        bool closed;  // or the request that follows is answered
        std::string sent;
    } cases[] = {
        {400, true, request(sessions, "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n")},
        {400, true, request(GAME, "Transfer-Encoding: chunked\r\nContent-Length: 0\r\n", "0\r\n\r\n")},
        {400, true, request(sessions, "Content-Length: 2\r\nContent-Length: 40\r\n", "{}")},
        {400, true, request(sessions, "Content-Length: 2\r\nContent-Length: 2x\r\n", "{}")},
        {501, true, request(sessions, "Transfer-Encoding: gzip\r\n", "")},
        {501, true, request(sessions, "Transfer-Encoding: gzip, chunked\r\n", "0\r\n\r\n")},
        {400, true, request(manyArguments, "Content-Length: 2\r\n", "{}")},
        {413, false, request(sessions, "Transfer-Encoding: chunked\r\n", longChunked)},
        {400, false, request(sessions, "Content-Length: 2\r\nContent-Length: 2\r\n", "{}")},
    };
    for (const auto& [status, closed, sent] : cases) {
        SCOPED_TRACE(sent.substr(0, 100));
        HttpConnection connection(server.port());
        connection.send(sent);
        expectRefusal(connection.receive(), status);
        EXPECT_EQ(connection.receive().status, closed ? 0 : 200);
    }
}

TEST_F(ServerTest, SeveralLinesOfAPreconditionAreOneList)
{
    const auto lines = [](std::string_view name, std::string_view first, std::string_view second) {
        return ApiClient::Headers{fmt::format("{}: {}", name, first), fmt::format("{}: {}", name, second)};
    };
    using Tags = std::pair<std::string, std::string>;  // a stale one and the current one
    const struct {
        std::function<ApiClient::Headers(const Tags&)> headers;
        int status;
    } cases[] = {
        {[&](const Tags& tags) { return lines("If-Match", tags.first, tags.second); }, 200},
        {[&](const Tags& tags) { return lines("If-Match", tags.second, tags.first); }, 200},
        {[&](const Tags& tags) { return lines("If-Match", tags.first, tags.first); }, 412},
        {[&](const Tags& tags) { return lines("If-Match", "*", tags.second); }, 400},
        {[&](const Tags& tags) { return lines("If-None-Match", tags.first, tags.second); }, 412},
        {[&](const Tags& tags) { return lines("If-None-Match", "\"other\"", tags.first); }, 200},
    };
    std::string stale = ann.put(GAME, gameBody()).etag;
    for (const auto& [headers, status] : cases) {
        const std::string current = ann.put(GAME, gameBody()).etag;
        const ApiClient::Headers sent = headers({stale, current});
        EXPECT_EQ(ann.put(GAME, gameBody(), sent).status, status) << sent[0] << " and " << sent[1];
        stale = current;
    }
}

}  // namespace
}  // namespace zorvanek::test

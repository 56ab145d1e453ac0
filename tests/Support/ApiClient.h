#pragma once

#include "Support/HttpConnection.h"

#include <memory>
#include <vector>

namespace zorvanek::test {

/// A blocking client of the server's HTTP. Targets are sent as they are: "/v1/records/GameEntity/g1".
class ApiClient {
public:
    /// Whole lines, such as "If-None-Match: *".
    using Headers = std::vector<std::string>;

    /// A client that is not signed in.
    explicit ApiClient(int port) : _port(port) {}

    /// Signs in with the built-in game id and key; throws if that fails.
    ApiClient(int port, std::string_view playerId);

    /// On success, later requests bear the new token.
    HttpAnswer signIn(std::string_view playerId, std::string_view secret);
    const std::string& token() const { return _token; }

    HttpAnswer get(std::string_view target) { return request("GET", target); }
    HttpAnswer remove(std::string_view target) { return request("DELETE", target); }
    HttpAnswer post(std::string_view target, std::string_view body) { return request("POST", target, body); }
    HttpAnswer put(std::string_view target, std::string_view body, const Headers& headers = {})
    {
        return request("PUT", target, body, headers);
    }

    /// Connects anew where the server has hung up since the last request, but never sends one twice.
    HttpAnswer request(std::string_view method, std::string_view target, std::string_view body = "",
                       const Headers& headers = {});

    /// The bytes that `request` would send.
    std::string compose(std::string_view method, std::string_view target, std::string_view body = "",
                        const Headers& headers = {}) const;

private:
    int _port;
    std::string _token;
    std::unique_ptr<HttpConnection> _connection;
};

}  // namespace zorvanek::test

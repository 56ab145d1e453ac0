#pragma once

#include "BuildSettings.h"
#include "Server/Api/Sessions.h"
#include "Server/Support/Limits.h"

namespace zorvanek::server {

struct Options {
    std::string listen = "127.0.0.1:8470";
    std::string database = "zorvanek-server.db";
    std::string publicUrl;  ///< empty: the address that the server listens on
    GameCredentials game{settings::GAME_ID, settings::GAME_KEY};
    std::chrono::seconds clientTimeout = limits::IDLE_TIMEOUT;
    /// Enough for the copies of the game on one machine, which all come from one address.
    unsigned connectionsPerAddress = limits::CONNECTIONS_PER_CLIENT;
    /// The addresses of the proxies in front, whose forwarding header names the client.
    std::vector<std::string> trustedProxies;
};

/// The record store and push relay. It serves from its construction until its destruction.
class Server {
public:
    explicit Server(const Options& options);

    const std::string& url() const { return _listener.url(); }

private:
    Listener _listener;
    storage::Store _store;
    SignInLimit _signIns;
    HttpServer _http;  // goes first, while the store can still finish the changes under way
};

}  // namespace zorvanek::server

#pragma once

#include "Server/Storage/Store.h"

namespace zorvanek::server {

/// What a copy of the game has to present to sign in.
struct GameCredentials {
    std::string id;
    std::string key;
};

/// POST /v1/sessions
Outcome openSession(const Request& request, const GameCredentials& game, storage::Store& store);

/// The player whose token the request bears; refuses a request without a good one.
std::string authenticate(const Request& request, storage::Store::Reader& reader);

}  // namespace zorvanek::server

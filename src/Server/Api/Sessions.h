#pragma once

#include "Server/Api/SignInLimit.h"
#include "Server/Storage/Store.h"

namespace zorvanek::server {

/// What a copy of the game has to present to sign in.
struct GameCredentials {
    std::string id;
    std::string key;
};

/// Who may sign in, and how often from one party.
struct SignInRules {
    GameCredentials game;
    /// For the sign-ins that make a new player or fail. Signing in as a player that exists, with its
    /// secret, is never held back.
    SignInLimit& limit;
};

/// POST /v1/sessions
Outcome openSession(const Request& request, const SignInRules& rules, storage::Store& store);

/// The player whose token the request bears; refuses a request without a good one.
std::string authenticate(const Request& request, storage::Store::Reader& reader);

}  // namespace zorvanek::server

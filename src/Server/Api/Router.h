#pragma once

#include "Server/Api/Sessions.h"

namespace zorvanek::server {

/// Hands a request to its endpoint, once the player is known where it needs one.
Outcome route(Request& request, const GameCredentials& game, Store& store);

}  // namespace zorvanek::server

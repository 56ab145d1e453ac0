#pragma once

#include "Server/Api/Sessions.h"

namespace zorvanek::server {

/// The most bytes that the body of this request may have; refuses one whose player it needs but cannot tell,
/// and names the player in the request where it can.
std::size_t admit(Request& head, Store& store);

/// Hands a request to its endpoint, once the player is known where it needs one.
Outcome route(Request& request, const SignInRules& signIns, Store& store);

}  // namespace zorvanek::server

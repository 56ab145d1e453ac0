#pragma once

#include "Server/Api/Sessions.h"

namespace zorvanek::server {

/// The most bytes that the body of this request may have. Refuses a write whose player it cannot tell, and
/// names the player of one in the request.
std::size_t admit(Request& head, storage::Store& store);

/// Hands a request to its endpoint. A read's player is checked on the snapshot that it reads, and named in
/// the request; a write's is the one that `admit` named.
Outcome route(Request& request, const SignInRules& signIns, storage::Store& store);

}  // namespace zorvanek::server

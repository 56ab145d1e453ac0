#pragma once

#include "Server/Http/Head.h"

#include <optional>

namespace zorvanek::server {

/// The refusal of a request whose head is not plain: one with a line that is no field, without exactly one
/// `Host` where its version asks for it, or that does not say plainly where its body ends, or says it in
/// a way that the server does not read. Two parties that read such a head differently, such as a proxy and
/// this server, would take what follows it for different requests, so such a connection is not read
/// further.
std::optional<Response> framingRefusal(const Head& head);

}  // namespace zorvanek::server

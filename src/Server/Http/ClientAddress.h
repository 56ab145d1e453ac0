#pragma once

#include <string>

struct sockaddr;

namespace zorvanek::server {

/// The text that names a client's party for the server's shares and limits: an IPv4 address as it is
/// written, and an IPv6 one by its /64, which one household or one hosted machine has to itself. An IPv4
/// address inside an IPv6 socket counts as the IPv4 address that it is.
std::string partyOf(const sockaddr& address);

}  // namespace zorvanek::server

#pragma once

#include <netinet/in.h>

#include <optional>
#include <string>

namespace zorvanek::server {

/// The text that names a client's party for the server's shares and limits: an IPv4 address as it is
/// written, and an IPv6 one by its /64, which one household or one hosted machine has to itself. An IPv4
/// address inside an IPv6 socket counts as the IPv4 address that it is.
std::string partyOf(const sockaddr& address);

/// The whole address, written one way however it came: an IPv4 one inside an IPv6 socket as IPv4.
std::string hostOf(const sockaddr& address);

/// The IPv4 or IPv6 address that `text` writes, IPv4 as an IPv6 socket holds it; nothing for other text.
std::optional<sockaddr_in6> readAddress(const std::string& text);

}  // namespace zorvanek::server

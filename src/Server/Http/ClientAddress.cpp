#include "Server/Http/ClientAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>

namespace zorvanek::server {
namespace {

/// The bytes of an IPv6 address that name its network; the rest are the host's own choice.
constexpr std::size_t NETWORK_BYTES = 8;
constexpr std::size_t IPV4_BYTES = 4;

std::string written(int family, const void* number)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(family, number, text.data(), text.size());
    return text.data();
}

}  // namespace

std::string partyOf(const sockaddr& address)
{
    if (address.sa_family != AF_INET6)
        return written(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr);

    in6_addr number = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&number))
        return written(AF_INET, number.s6_addr + sizeof number.s6_addr - IPV4_BYTES);
    std::fill(std::begin(number.s6_addr) + NETWORK_BYTES, std::end(number.s6_addr), 0);
    return written(AF_INET6, &number) + "/64";
}

}  // namespace zorvanek::server

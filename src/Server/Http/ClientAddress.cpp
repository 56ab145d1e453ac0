#include "Server/Http/ClientAddress.h"

#include <arpa/inet.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace zorvanek::server {
namespace {

/// The bytes of an IPv6 address that name its network; the rest are the host's own choice.
constexpr std::size_t NETWORK_BYTES = 8;
constexpr std::size_t IPV4_BYTES = 4;
/// Where an IPv4 address inside an IPv6 one is marked as such.
constexpr std::size_t V4_MAPPED_MARK = 10;
constexpr std::uint8_t MARK = 0xff;

std::string written(int family, const void* number)
{
    // As inet_ntop writes it. It would print through sprintf, which is slow for what every request does.
    if (family == AF_INET) {
        const auto* bytes = static_cast<const std::uint8_t*>(number);
        return fmt::format("{}.{}.{}.{}", bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(family, number, text.data(), text.size());
    return text.data();
}

/// The IPv4 address of `address`, or nothing for an IPv6 one.
const void* ipv4Of(const sockaddr& address)
{
    if (address.sa_family != AF_INET6)
        return &reinterpret_cast<const sockaddr_in&>(address).sin_addr;
    const in6_addr& number = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    return IN6_IS_ADDR_V4MAPPED(&number) ? number.s6_addr + sizeof number.s6_addr - IPV4_BYTES : nullptr;
}

}  // namespace

std::string partyOf(const sockaddr& address)
{
    if (const void* ipv4 = ipv4Of(address))
        return written(AF_INET, ipv4);

    in6_addr number = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    std::fill(std::begin(number.s6_addr) + NETWORK_BYTES, std::end(number.s6_addr), 0);
    return written(AF_INET6, &number) + "/64";
}

std::string hostOf(const sockaddr& address)
{
    if (const void* ipv4 = ipv4Of(address))
        return written(AF_INET, ipv4);
    return written(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
}

std::optional<sockaddr_in6> readAddress(const std::string& text)
{
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    if (inet_pton(AF_INET6, text.c_str(), &address.sin6_addr) == 1)
        return address;
    in_addr ipv4{};
    if (inet_pton(AF_INET, text.c_str(), &ipv4) != 1)
        return std::nullopt;
    address.sin6_addr.s6_addr[V4_MAPPED_MARK] = MARK;
    address.sin6_addr.s6_addr[V4_MAPPED_MARK + 1] = MARK;
    std::memcpy(address.sin6_addr.s6_addr + sizeof address.sin6_addr.s6_addr - IPV4_BYTES, &ipv4, IPV4_BYTES);
    return address;
}

}  // namespace zorvanek::server

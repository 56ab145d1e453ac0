/*
 * Checks which client address is named for a connection, given its peer and an optional forwarded
 * header. The header has a say only where the peer is one of the listed proxies; otherwise the
 * peer itself is named.
 */
#include "Server/Http/TrustedProxies.h"
#include "Server/Http/ClientAddress.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zorvanek::test {
namespace {

using server::TrustedProxies;

// A header of nullopt is one that was not sent, which is a different case from an empty one.
struct Forwarded {
    const char* peer;
    std::optional<std::string> header;
    const char* client;
};

TEST(TrustedProxies, NameTheClientThatATrustedProxyAddedLast)
{
    // "0:0::1" is another spelling of ::1, so the case with that peer passes only if addresses are
    // compared by value, not as text.
    const TrustedProxies proxies({"127.0.0.5", "0:0::1"});
    // From a trusted peer the last entry counts, and one that is not a bare address falls back to
    // the peer. An IPv6 client is expected as its /64: 2001:db8:1:2:3:4:5:6 becomes
    // 2001:db8:1:2::/64.
    const Forwarded cases[] = {
        {"127.0.0.9", "10.0.0.1", "127.0.0.9"},
        {"127.0.0.9", std::nullopt, "127.0.0.9"},
        {"2001:db8::7", "10.0.0.1", "2001:db8::/64"},
        {"127.0.0.5", std::nullopt, "127.0.0.5"},
        {"127.0.0.5", "10.0.0.1", "10.0.0.1"},
        {"::ffff:127.0.0.5", "10.0.0.1", "10.0.0.1"},
        {"::1", "10.0.0.1", "10.0.0.1"},
        {"127.0.0.5", "198.51.100.7, 10.0.0.1", "10.0.0.1"},
        {"127.0.0.5", "198.51.100.7,\t10.0.0.1 ", "10.0.0.1"},
        {"127.0.0.5", "2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"127.0.0.5", "::ffff:10.0.0.1", "10.0.0.1"},
        {"127.0.0.5", "10.0.0.1, unknown", "127.0.0.5"},
        {"127.0.0.5", "10.0.0.1,", "127.0.0.5"},
        {"127.0.0.5", "", "127.0.0.5"},
        {"127.0.0.5", "10.0.0.1:4711", "127.0.0.5"},
        {"127.0.0.5", "[2001:db8::1]", "127.0.0.5"},
        {"127.0.0.5", "10.0.0.256", "127.0.0.5"},
    };
    for (const auto& [peer, header, client] : cases) {
        SCOPED_TRACE(fmt::format("{} forwarding {}", peer, header.value_or("nothing")));
        const sockaddr_in6 address = *server::readAddress(peer);
        const sockaddr& connected = reinterpret_cast<const sockaddr&>(address);
        EXPECT_EQ(proxies.clientOf(proxies.peerOf(connected), header), client);
    }
}

TEST(TrustedProxies, WithoutAnyTheHeaderIsIgnored)
{
    const sockaddr_in6 address = *server::readAddress("127.0.0.5");
    const TrustedProxies none;
    EXPECT_EQ(none.clientOf(none.peerOf(reinterpret_cast<const sockaddr&>(address)), "10.0.0.1"),
              "127.0.0.5");
}

}  // namespace
}  // namespace zorvanek::test

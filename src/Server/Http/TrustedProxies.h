#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

struct sockaddr;

namespace zorvanek::server {

/// The proxies whose word on the client's address the server takes: for a request that comes through one,
/// the client is the address that the proxy added last to `X-Forwarded-For`. Anybody else's header could
/// name whomever its sender likes, so it is ignored.
class TrustedProxies {
public:
    /// Each an IPv4 or IPv6 address, as `readAddress` reads it.
    explicit TrustedProxies(const std::vector<std::string>& addresses = {});

    /// The party, as `partyOf` names it, that sent a request from `peer` with this forwarding header. A
    /// trusted proxy's malformed header counts as the proxy's own request.
    std::string clientOf(const sockaddr& peer, const std::optional<std::string>& forwardedFor) const;

private:
    std::set<std::string> _addresses;  // as `hostOf` writes them
};

}  // namespace zorvanek::server

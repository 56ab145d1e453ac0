#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

struct sockaddr;

namespace zorvanek::server {

/// What a connection's address says of the client of each request that it brings; read once for it.
struct Peer {
    std::string party;  ///< the address's, as `partyOf` names it
    /// A trusted proxy's, whose forwarding header names each request's client.
    bool proxy = false;
};

/// The proxies whose word on the client's address the server takes: for a request that comes through one,
/// the client is the address that the proxy added last to `X-Forwarded-For`. Anybody else's header could
/// name whomever its sender likes, so it is ignored.
class TrustedProxies {
public:
    /// Each an IPv4 or IPv6 address, as `readAddress` reads it.
    explicit TrustedProxies(const std::vector<std::string>& addresses = {});

    /// What a connection from `address` says of its clients.
    Peer peerOf(const sockaddr& address) const;

    /// The party, as `partyOf` names it, that sent a request from `peer` with this forwarding header. A
    /// trusted proxy's malformed header counts as the proxy's own request.
    std::string clientOf(const Peer& peer, const std::optional<std::string>& forwardedFor) const;

private:
    std::set<std::string> _addresses;  // as `hostOf` writes them
};

}  // namespace zorvanek::server

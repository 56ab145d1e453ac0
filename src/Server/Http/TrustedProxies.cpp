/*
 * Decides which party a request counts for. `peerOf` judges the connection once, and `clientOf`
 * then uses that result for each request, reading the forwarding header only where the peer is a
 * listed proxy.
 */
#include "Server/Http/TrustedProxies.h"

#include "Server/Http/ClientAddress.h"

namespace zorvanek::server {
namespace {

constexpr std::string_view SPACES = " \t";

const sockaddr& generic(const sockaddr_in6& address)
{
    return reinterpret_cast<const sockaddr&>(address);
}

/// The last entry of a comma-separated list, without the spaces around it.
std::string lastEntry(const std::string& list)
{
    // Without a comma `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole list is the
    // entry. From "a, b " this takes " b ", which the trimming below cuts to "b".
    const std::string last = list.substr(list.rfind(',') + 1);
    const std::size_t first = last.find_first_not_of(SPACES);
    return first == std::string::npos ? "" : last.substr(first, last.find_last_not_of(SPACES) + 1 - first);
}

}  // namespace

TrustedProxies::TrustedProxies(const std::vector<std::string>& addresses)
{
    // Both this and `peerOf` go through `hostOf`, so that the texts compare equal. A text that
    // cannot be read adds nothing.
    for (const std::string& text : addresses)
        if (const auto address = readAddress(text))
            _addresses.insert(hostOf(generic(*address)));
}

Peer TrustedProxies::peerOf(const sockaddr& address) const
{
    return {.party = partyOf(address), .proxy = !_addresses.empty() && _addresses.contains(hostOf(address))};
}

std::string TrustedProxies::clientOf(const Peer& peer, const std::optional<std::string>& forwardedFor) const
{
    if (forwardedFor && peer.proxy)
        if (const auto client = readAddress(lastEntry(*forwardedFor)))
            return partyOf(generic(*client));
    return peer.party;
}

}  // namespace zorvanek::server

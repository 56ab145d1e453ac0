#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace zorvanek {

/// Where the game's backend is. The server on this machine can take seconds to find or start, so its
/// address may come after the first frames.
class BackendAddress {
public:
    /// Gives nothing until it is over, then the address, empty where no server could be had.
    using Search = std::function<std::optional<std::string>()>;

    /// Known from the start; empty for none.
    explicit BackendAddress(std::string url = {}) : _url(std::move(url)) {}

    /// This machine's own server, which `search` finds.
    static BackendAddress onThisMachine(Search search)
    {
        BackendAddress address;
        address._url.reset();
        address._search = std::move(search);
        return address;
    }

    /// Nothing while it is being looked for, then the address: empty for none. Never waits.
    const std::optional<std::string>& url()
    {
        if (!_url)
            _url = _search();
        return _url;
    }

    /// Whether it is this machine's own server, which needs no connection to the internet.
    bool isOnThisMachine() const { return static_cast<bool>(_search); }

private:
    std::optional<std::string> _url;
    Search _search;
};

}  // namespace zorvanek

#pragma once

#include "Platform/Process/LocalServer.h"

#include <atomic>
#include <memory>
#include <thread>

namespace zorvanek {

/// Finds or starts the server on this machine on a thread of its own, so that nothing waits for it but
/// what needs it.
class LocalServerSearch {
public:
    explicit LocalServerSearch(LocalServer::Setup setup);
    LocalServerSearch(const LocalServerSearch&) = delete;
    LocalServerSearch& operator=(const LocalServerSearch&) = delete;
    /// Calls off a search that is still under way, which then ends at once and says nothing.
    ~LocalServerSearch() = default;

    /// Nothing while it searches; then the server's address, empty where none could be had. Never waits.
    std::optional<std::string> url() const;

private:
    std::unique_ptr<LocalServer> _server;
    std::atomic<bool> _over = false;
    std::jthread _search;  ///< last, so that it has ended before the rest goes
};

}  // namespace zorvanek

#pragma once

#include "Platform/Process/StartedServer.h"
#include "System/Descriptor.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace zorvanek {

/// The server for online play on this machine, shared by every copy of the game that runs here.
///
/// Each copy holds a shared lock on a file beside the server's database for as long as it lives, and the
/// server that a copy starts ends once no process holds one. The system lets go of a lock however its
/// process ends, so a copy that crashes leaves no server behind, and none ends while a copy still runs.
class LocalServer {
public:
    /// A first start creates the database, and a server that is ending holds its lock while it saves.
    static constexpr std::chrono::seconds PATIENCE{15};

    struct Setup {
        std::string url;               ///< where every copy looks for it
        std::filesystem::path folder;  ///< for its database and the lock
        std::filesystem::path program;
        std::chrono::seconds patience = PATIENCE;  ///< for all of the search together
    };

    /// Joins the server that answers at the address, or starts one there when nothing does, and gives up
    /// after the patience, whatever it waits for. Where no server can be had, the game plays offline:
    /// `url` is empty, and one line on stderr says why. A search that is called off says nothing. An
    /// address that is not on this machine is taken as it is.
    explicit LocalServer(const Setup& setup, std::stop_token stop = {});
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer();

    /// Empty: play offline.
    const std::string& url() const { return _url; }

    /// The HOST:PORT that a server for the address listens on, where the address is plain HTTP to this
    /// machine.
    static std::optional<std::string> listenAddress(std::string_view url);

private:
    std::string join(const Setup& setup, const std::string& listen, const Patience& patience);
    void holdLease(const std::filesystem::path& file, const Patience& patience);

    std::optional<Descriptor> _lease;
    std::unique_ptr<StartedServer> _started;  ///< the one that this copy started, if it did
    std::string _url;
};

}  // namespace zorvanek

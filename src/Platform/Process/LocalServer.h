#pragma once

#include <filesystem>
#include <optional>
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
    struct Setup {
        std::string url;               ///< where every copy looks for it
        std::filesystem::path folder;  ///< for its database and the lock
        std::filesystem::path program;
    };

    /// Joins the server that answers at the address, or starts one there when nothing does. Where neither
    /// works, the game plays offline: `url` is empty, and one line on stderr says why. An address that is
    /// not on this machine is taken as it is.
    explicit LocalServer(const Setup& setup);
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer();

    /// Empty: play offline.
    const std::string& url() const { return _url; }

    /// The HOST:PORT that a server for the address listens on, where the address is plain HTTP to this
    /// machine.
    static std::optional<std::string> listenAddress(std::string_view url);

private:
    std::string join(const Setup& setup, const std::string& listen);
    void holdLease(const std::filesystem::path& file);

    int _lease = -1;
    std::string _url;
};

}  // namespace zorvanek

#pragma once

#include <filesystem>

struct MHD_Daemon;

namespace zorvanek::load {

/// The yardstick for loads: the HTTP library in the server's threading mode, answering each request with
/// the body of the player record that the path's last segment names, read from the server's file by key.
/// It checks nothing and has no other work.
class BareServer {
public:
    explicit BareServer(const std::filesystem::path& database);
    BareServer(const BareServer&) = delete;
    BareServer& operator=(const BareServer&) = delete;
    ~BareServer();

    int port() const { return _port; }

private:
    std::filesystem::path _database;
    MHD_Daemon* _daemon = nullptr;
    int _port = 0;
};

}  // namespace zorvanek::load

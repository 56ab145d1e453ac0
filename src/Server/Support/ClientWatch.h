#pragma once

#include "System/Descriptor.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace zorvanek::server {

/// Stops the server, with SIGTERM to its own process, once no process holds a lock on a file. Copies of
/// the game that share a server each hold one while they run, and the system lets go of it however a
/// copy ends. Once it has the file to itself the server keeps it locked until it is gone, so that a copy
/// that comes meanwhile waits and starts a new server instead of joining this one.
class ClientWatch {
public:
    explicit ClientWatch(const std::filesystem::path& lockFile);
    ClientWatch(const ClientWatch&) = delete;
    ClientWatch& operator=(const ClientWatch&) = delete;
    ~ClientWatch();

private:
    void watch(const std::stop_token& stop);

    Descriptor _file;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::jthread _watcher;  // last, so that it stops before the rest goes
};

}  // namespace zorvanek::server

#pragma once

#include "Support/TempDir.h"

#include <sys/resource.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace zorvanek::test {

/// The real `zorvanek-server`, from this program's folder, on a free loopback port with a database of its
/// own.
class ServerProcess {
public:
    /// Starts it, with further command-line arguments and NAME=VALUE variables. Throws if it does not come
    /// up.
    /// `openFiles`, where given, is the most files that it may open, as a host's limit would make it.
    explicit ServerProcess(std::vector<std::string> arguments = {}, std::vector<std::string> environment = {},
                           std::optional<rlim_t> openFiles = std::nullopt);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Stops it. If it had crashed, this program aborts: no test may pass over that.
    ~ServerProcess();

    /// After `stop` or `kill`, starts it again on the same port with the same database.
    void start();

    /// Sends SIGTERM and waits; throws unless it ends with success.
    void stop();

    /// Sends SIGKILL and waits.
    void kill();

    /// Waits for it to end by itself, and gives its wait status. Throws if it is still running after a
    /// minute.
    int awaitEnd();

    /// Stops it where it is, and returns once it has stopped: connections are still taken, but nothing is
    /// read or answered until `thaw`. Either does nothing where it is done already.
    void freeze();
    void thaw();

    int port() const { return _port; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    pid_t pid() const { return _pid; }
    std::filesystem::path database() const { return _folder / "server.db"; }

    /// What it has written to its standard error so far.
    std::string log() const;

private:
    /// Its wait status; 0 where it was not running.
    int end(int signal);

    TempDir _folder;
    std::vector<std::string> _arguments;
    std::vector<std::string> _environment;
    std::optional<rlim_t> _openFiles;
    int _port = 0;
    pid_t _pid = 0;
    bool _frozen = false;
};

}  // namespace zorvanek::test

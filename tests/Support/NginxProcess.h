#pragma once

#include "Support/TempDir.h"

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvanek::test {

/// Real nginx in front of a server on loopback, with the proxy files that the project ships: the http part
/// as it is but for the server's port, and the server part in a plain-HTTP server on a free port of
/// 127.0.0.1, as the TLS one includes it. It runs as this user, in one process, with all its files in a
/// temporary prefix.
class NginxProcess {
public:
    /// Starts it in front of the server on `upstreamPort`, with the files of `shipped` (the folder that
    /// holds conf.d and snippets), and returns once it takes connections. Throws if it does not come up.
    /// `testServer`, where given, are the directives of a second server on the same port for requests
    /// with `Host: test`, through which a test can see what the shipped http part makes of a request.
    NginxProcess(const std::filesystem::path& shipped, int upstreamPort, std::string_view testServer = "");
    NginxProcess(const NginxProcess&) = delete;
    NginxProcess& operator=(const NginxProcess&) = delete;

    /// Stops it.
    ~NginxProcess();

    int port() const { return _port; }

    /// What it has logged so far.
    std::string log() const;

private:
    TempDir _prefix;
    int _port = 0;
    pid_t _pid = 0;
};

}  // namespace zorvanek::test

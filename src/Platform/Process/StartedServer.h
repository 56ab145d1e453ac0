#pragma once

#include "Platform/Process/Patience.h"
#include "System/Descriptor.h"

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace zorvanek {

/// A server that this process has started, in a session of its own so that it can outlive it.
///
/// Until it says that it listens it serves nobody, so a server that is given up on is ended. Once it
/// listens it is watched: what it says goes on to this process's standard error, and it is reaped as soon
/// as it ends, so that it never lingers as a zombie.
class StartedServer {
public:
    /// Throws where the program cannot start.
    StartedServer(const std::filesystem::path& program, const std::vector<std::string>& arguments);
    StartedServer(const StartedServer&) = delete;
    StartedServer& operator=(const StartedServer&) = delete;
    /// Ends it unless it is watched; a watched one runs on.
    ~StartedServer();

    /// Waits for the line in which it says that it listens, and from then on watches it. Throws with what it
    /// said last where it ends first, and where the patience runs out.
    void waitUntilListening(const Patience& patience);

private:
    struct Pipe {
        Descriptor read;
        Descriptor write;
    };

    StartedServer(Pipe&& output, const std::filesystem::path& program,
                  const std::vector<std::string>& arguments);
    static Pipe openPipe();
    void watch();
    void end();

    std::string _name;
    Descriptor _output;
    pid_t _pid = 0;
    Descriptor _ended;      ///< its process, readable once it has ended
    Descriptor _stopWatch;  ///< readable once the watch is to stop
    std::jthread _watch;
};

}  // namespace zorvanek

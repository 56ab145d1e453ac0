#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zorvanek {

/// The folder of the running program: an installation's or a build tree's `bin`.
std::filesystem::path programFolder();

/// A program started in a session of its own, so that it may outlive this process and a Ctrl-C in this
/// one's terminal does not reach it. It inherits standard error alone; its standard output is a pipe.
struct Spawned {
    pid_t pid = 0;
    int output = -1;  ///< the read end of its standard output, closed on exec
};

/// Runs the program directly, never through a shell. Throws std::system_error where it cannot start.
Spawned spawnDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments);

/// Whether a child of this process has ended; if so, it is reaped.
bool hasEnded(pid_t child);

}  // namespace zorvanek

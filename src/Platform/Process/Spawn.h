#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zorvanek {

/// The folder of the running program: an installation's or a build tree's `bin`.
std::filesystem::path programFolder();

/// Runs the program directly, never through a shell, in a session of its own, so that it may outlive this
/// process and a Ctrl-C in this one's terminal does not reach it. Its standard input is /dev/null, its
/// standard output and standard error go to `output`; it inherits nothing else. Throws std::system_error
/// where it cannot start.
pid_t spawnDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    int output);

}  // namespace zorvanek

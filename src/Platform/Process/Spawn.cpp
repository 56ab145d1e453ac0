/*
 * Locates the running executable and starts child processes through posix_spawn. A spawn builds
 * the argument array, queues the child's descriptor changes and then launches; the child carries
 * out those changes in the order in which they were added. StartedServer passes its pipe's write
 * end as `output`.
 */
#include "Platform/Process/Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <system_error>

namespace zorvanek {
namespace {

// Takes the error as a number because posix_spawn returns it instead of reporting through errno.
[[noreturn]] void fail(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

/// Frees what posix_spawn was given, however it went.
struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};

    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    ~SpawnSetup()
    {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
};

}  // namespace

std::filesystem::path programFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

pid_t spawnDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    int output)
{
    // `argv` points into these strings, so `command` must stay unchanged until posix_spawn has
    // returned.
    std::vector<std::string> command{program.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    // Whatever this process reads, a terminal included, stays its own.
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Both copies come before the closing below, which takes an `output` above 2 with it.
    posix_spawn_file_actions_adddup2(&setup.actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&setup.actions, output, STDERR_FILENO);
    // Windows, sockets and locks of this process are none of its business, whoever opened them.
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);
    // The child leads a new process group whose number is its pid, which is what lets
    // StartedServer::end signal the group with `kill(-_pid, ...)`.
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID);

    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &setup.actions, &setup.attributes, argv.data(), environ);
    if (error != 0)
        fail(error, "cannot start " + program.string());
    return pid;
}

}  // namespace zorvanek

/*
 * Starts the drive as a child process and talks to it over a socket pair that serves as both its
 * standard input and its standard output. Each command is one line and each answer one line, so
 * calls to ask take strict turns. Closing our end is what tells the child to finish.
 */
#include "Game/OnlinePlay/Match/DriveProcess.h"

#include "System/Descriptor.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace zorvanek::test {

DriveProcess::DriveProcess(std::vector<std::string> arguments)
{
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zorvanek-drive");
    // These pointers lead into program and arguments, so both must stay unchanged until the spawn
    // is done.
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    Descriptor ours(ends[0]);
    const int error = [&] {
        // Closed here at once, so that only the drive holds it.
        const Descriptor theirs(ends[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The copies made by dup2 stay open in the child, while the originals close on exec.
        posix_spawn_file_actions_adddup2(&actions, theirs.number(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, theirs.number(), STDOUT_FILENO);
        const int spawned = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return spawned;
    }();
    if (error != 0)
        throw std::system_error(error, std::generic_category(), program);
    _link = fdopen(ours.release(), "r");
}

DriveProcess::~DriveProcess()
{
    // Closed before the wait: the child ends when its input does, and waiting first would never
    // return.
    std::fclose(_link);
    int status = 0;
    waitpid(_pid, &status, 0);
    EXPECT_EQ(status, 0) << "zorvanek-drive ended badly";
}

std::string DriveProcess::ask(const std::string& command)
{
    const std::string line = command + '\n';
    // MSG_NOSIGNAL keeps a dead child from killing the tests by SIGPIPE. The read below then meets
    // the end of the stream, and the incomplete answer throws.
    send(fileno(_link), line.data(), line.size(), MSG_NOSIGNAL);
    std::string answer;
    for (int byte = 0; (byte = std::fgetc(_link)) != EOF && byte != '\n';)
        answer += static_cast<char>(byte);
    if (!answer.starts_with(R"({"ok":true)"))
        throw std::runtime_error(command + " -> " + answer);
    return answer;
}

}  // namespace zorvanek::test

/*
 * Starts the helper program with its input and output on pipes, then trades one line of command
 * for one line of answer. Construction returns only after the helper's greeting has been read, so
 * from then on answers come in the order of the commands. Bytes read beyond one line wait in a
 * buffer for the next call, and closing the input is what tells the helper to finish.
 */
#include "Platform/SaveCopyProcess.h"

#include "Support/ChildEnd.h"
#include "Support/Pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace zorvanek::test {
namespace {

/// Longer than any answer takes on a busy machine: only a copy that hangs reaches it.
constexpr std::chrono::minutes ANSWER_PATIENCE{1};

}  // namespace

SaveCopyProcess::SaveCopyProcess(const std::filesystem::path& folder,
                                 const std::optional<std::filesystem::path>& errors)
{
    // Found beside the running test program, so the working directory doesn't matter.
    std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("zorvanek-save-copy");
    std::string folderArgument = folder.string();
    // The argument array points into the two strings above, which must stay unchanged until the
    // spawn, and it ends with the null that exec requires.
    std::vector<char*> argv{program.data(), folderArgument.data(), nullptr};

    Pipe input = openPipe();
    Pipe output = openPipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.read.number(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.write.number(), STDOUT_FILENO);
    if (errors)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors->c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
    // The error comes back as the return value and not in errno, hence the exception built from it
    // below.
    const int spawned = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::system_error(spawned, std::generic_category(), program);
    _input.emplace(input.write.release());
    _output.emplace(output.read.release());
    // Taking the greeting here keeps it from being read as the answer to the first command.
    if (const std::string ready = answer(); ready != "ready")
        throw std::runtime_error("the copy began with " + ready);
}

SaveCopyProcess::~SaveCopyProcess()
{
    if (!_ended)
        end();
}

void SaveCopyProcess::send(const std::string& command)
{
    // The helper reads up to the newline, so a command with a newline inside would count as two
    // and put later answers out of step.
    const std::string line = command + '\n';
    if (write(_input->number(), line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        throw std::system_error(errno, std::generic_category(), "the copy took no command");
}

std::string SaveCopyProcess::answer()
{
    // One deadline for the whole line: output that trickles in doesn't extend it.
    const auto giveUp = std::chrono::steady_clock::now() + ANSWER_PATIENCE;
    // A line left over from an earlier read is returned without polling.
    for (std::size_t end = 0; (end = _received.find('\n')) == std::string::npos;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        pollfd ready{.fd = _output->number(), .events = POLLIN};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) == 0)
            throw std::runtime_error("the copy gave no answer within a minute");
        std::array<char, 256> bytes{};
        const ssize_t got = read(_output->number(), bytes.data(), bytes.size());
        if (got == 0)
            throw std::runtime_error("the copy ended before it answered");
        if (got > 0)
            _received.append(bytes.data(), static_cast<std::size_t>(got));
    }
    const std::size_t end = _received.find('\n');
    std::string line = _received.substr(0, end);
    // Keeps what follows the line: from "ok\nsaved\n" this call returns "ok" and leaves "saved\n"
    // for the next.
    _received.erase(0, end + 1);
    return line;
}

std::string SaveCopyProcess::ask(const std::string& command)
{
    // Answers to earlier sends must be taken first, or this returns the oldest of them instead.
    send(command);
    return answer();
}

void SaveCopyProcess::set(const std::string& key, const std::string& value)
{
    if (const std::string answered = ask("set " + key + ' ' + value); answered != "ok")
        throw std::runtime_error("set " + key + ": " + answered);
}

void SaveCopyProcess::remove(const std::string& key)
{
    if (const std::string answered = ask("remove " + key); answered != "ok")
        throw std::runtime_error("remove " + key + ": " + answered);
}

bool SaveCopyProcess::flush()
{
    return ask("flush") == "saved";
}

bool SaveCopyProcess::end(std::chrono::seconds patience)
{
    // Must come before the wait, because the helper leaves its loop only when its input closes.
    _input.reset();
    // Keeps the destructor from waiting for the same process again.
    _ended = true;
    return endsWell(_pid, patience);
}

}  // namespace zorvanek::test

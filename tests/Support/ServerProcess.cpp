/*
 * Runs the server as a child process whose life is tied to the object's. start() forks and execs
 * it, then blocks until it prints its greeting, from which the port is read. The other methods act
 * on _pid, where 0 means that there is no child to signal or reap; stop(), kill() and the
 * destructor go through end(), which does both. The port, database and log belong to the object
 * rather than to one run, so a restart carries on with them.
 */
#include "Support/ServerProcess.h"

#include "Support/Pipe.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace zorvanek::test {
namespace {

constexpr const char* LOG_NAME = "server.log";

// The pointers refer into `texts`, which must outlive them unchanged. exec finds the end of the
// list by the null.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

pid_t spawn(std::vector<std::string> command, std::vector<std::string> environment, int output,
            const std::filesystem::path& log, std::optional<rlim_t> openFiles)
{
    // Built before the fork: in the child, an allocation could hang on a lock that another thread
    // of the parent held.
    const auto argv = pointersTo(command);
    const auto envp = pointersTo(environment);
    const pid_t pid = fork();
    if (pid < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves no server behind
        dup2(output, STDOUT_FILENO);
        // Appending keeps the log of earlier runs across a restart.
        dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR), STDERR_FILENO);
        // Has to follow both dup2 calls, since it closes the descriptors that they copy from.
        closefrom(STDERR_FILENO + 1);
        if (openFiles) {
            // The hard limit is lowered too, so that an unprivileged server cannot raise it again.
            const rlimit files{.rlim_cur = *openFiles, .rlim_max = *openFiles};
            setrlimit(RLIMIT_NOFILE, &files);
        }
        execve(argv[0], argv.data(), envp.data());
        // Reached only if execve fails. _exit skips the exit handlers and buffered output
        // inherited from the parent, which then reads an empty greeting.
        _exit(EXIT_FAILURE);
    }
    return pid;
}

std::string readLine(int input)
{
    std::string line;
    // End of file and a read error end the line just as a newline does, so a server that dies
    // early gives an empty or partial line.
    for (char byte = 0; read(input, &byte, 1) == 1 && byte != '\n';)
        line += byte;
    return line;
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments, std::vector<std::string> environment,
                             std::optional<rlim_t> openFiles)
    : _arguments(std::move(arguments)), _environment(std::move(environment)), _openFiles(openFiles)
{
    start();
}

ServerProcess::~ServerProcess()
{
    // An exception leaving a destructor would end the program without this message. After kill()
    // or awaitEnd() there is no child left, and stop() passes.
    try {
        stop();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::abort();
    }
}

void ServerProcess::start()
{
    if (_pid != 0)
        throw std::logic_error("the server is running already");

    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zorvanek-server");
    std::vector<std::string> command{program};
    command.insert(command.end(), _arguments.begin(), _arguments.end());

    // As variables, so that arguments can override them.
    std::vector<std::string> environment = _environment;
    // On the first start _port is 0, which asks the system for a free port; later starts pass the
    // number learnt then.
    environment.push_back(fmt::format("ZORVANEK_LISTEN=127.0.0.1:{}", _port));
    environment.push_back("ZORVANEK_DATABASE=" + database().string());

    Pipe output = openPipe();
    {
        // Closed here at once, so that the reading ends if the server does.
        const Descriptor writing(output.write.release());
        _pid = spawn(std::move(command), std::move(environment), writing.number(), _folder / LOG_NAME,
                     _openFiles);
    }
    const std::string greeting = readLine(output.read.number());

    if (!greeting.starts_with("Listening on ")) {
        // Reaps the child whether it still runs or has exited; after a failed exec the status is
        // 256, which is exit code 1. The destructor does not run when the constructor throws, so
        // this cannot be left to it.
        const int status = end(SIGKILL);
        throw std::runtime_error(
            fmt::format("the server did not start (wait status {}):\n{}", status, log()));
    }
    // "Listening on host:4567" gives 4567.
    _port = std::stoi(greeting.substr(greeting.rfind(':') + 1));
}

void ServerProcess::stop()
{
    // The status is 0 only for exit code 0, so the server has to handle SIGTERM: dying of the
    // signal itself would give 15.
    if (const int status = end(SIGTERM); status != 0)
        throw std::runtime_error(fmt::format("the server ended badly (wait status {}):\n{}", status, log()));
}

void ServerProcess::kill()
{
    end(SIGKILL);
}

int ServerProcess::awaitEnd()
{
    using namespace std::chrono_literals;
    for (const auto end = std::chrono::steady_clock::now() + 1min; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(10ms)) {
        int status = 0;
        // With WNOHANG the result is 0 while the child runs. Once it is reaped its pid may be
        // reused, so _pid is cleared.
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = 0;
            return status;
        }
    }
    kill();
    throw std::runtime_error("the server is still running");
}

void ServerProcess::freeze()
{
    if (std::exchange(_frozen, true))
        return;
    ::kill(_pid, SIGSTOP);
    // The signal takes effect later; the wait makes the moment known.
    int status = 0;
    // WUNTRACED makes waitpid return for a stopped child as well as an ended one. An ended one has
    // been reaped by this call, hence the reset of _pid.
    if (waitpid(_pid, &status, WUNTRACED) != _pid || !WIFSTOPPED(status)) {
        _pid = 0;
        throw std::runtime_error(fmt::format("the server ended (wait status {}):\n{}", status, log()));
    }
}

void ServerProcess::thaw()
{
    if (std::exchange(_frozen, false))
        ::kill(_pid, SIGCONT);
}

int ServerProcess::end(int signal)
{
    int status = 0;
    _frozen = false;
    // Clearing _pid first makes a second call do nothing and return 0.
    if (const pid_t pid = std::exchange(_pid, 0)) {
        ::kill(pid, signal);
        ::kill(pid, SIGCONT);  // in case a test has frozen it
        waitpid(pid, &status, 0);
    }
    return status;
}

std::string ServerProcess::log() const
{
    std::ostringstream text;
    text << std::ifstream(_folder / LOG_NAME).rdbuf();
    return text.str();
}

}  // namespace zorvanek::test

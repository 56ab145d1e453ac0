/*
 * Polls the child with waitpid until it ends or the patience runs out, and reaps it after a kill
 * too, so that no zombie stays behind.
 */
#include "Support/ChildEnd.h"

#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace zorvanek::test {

bool endsWell(pid_t child, std::chrono::seconds patience)
{
    constexpr std::chrono::milliseconds LOOK_EVERY{10};
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return false;
        }
        std::this_thread::sleep_for(LOOK_EVERY);
    }
    // A child that a signal ended has no exit status and counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zorvanek::test

#include "Platform/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace zorvanek {
namespace {

/// Short beside a frame, and long enough that a wait of a second is a few dozen tries.
constexpr std::chrono::milliseconds STEP{20};

}  // namespace

SaveLock::SaveLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience)
    : _file(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR))
{
    if (!_file.isOpen())
        return;
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(_file.number(), LOCK_EX | LOCK_NB) == 0) {
            _outcome = Outcome::HELD;
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now >= giveUp) {
            _outcome = Outcome::BUSY;
            return;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(STEP, giveUp - now));
    }
}

}  // namespace zorvanek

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

/// The lock file, or where it cannot be opened (a folder in its place, one that this user may not open) the
/// folder that holds it: every copy that meets the same lock file takes the same folder's lock instead.
int openLock(const std::filesystem::path& lockFile)
{
    const int file = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0)
        return file;
    const std::filesystem::path folder = lockFile.has_parent_path() ? lockFile.parent_path() : ".";
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

SaveLock::SaveLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience)
    : _file(openLock(lockFile))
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

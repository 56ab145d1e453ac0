// A disk that can no longer write a database's log, for a program started with this library in LD_PRELOAD:
// once the file that ZORVANEK_BREAK_SYNC names exists, every sync of a file whose name ends in "-wal" fails
// as the system reports a failed write-back. Other syncs, and all of them before that, go through.

#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool isLog(int descriptor)
{
    std::array<char, 4096> target{};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t size = readlink(link.c_str(), target.data(), target.size());
    return size > 0 && std::string_view(target.data(), size).ends_with("-wal");
}

bool broken(int descriptor)
{
    const char* trigger = std::getenv("ZORVANEK_BREAK_SYNC");
    return trigger && access(trigger, F_OK) == 0 && isLog(descriptor);
}

}  // namespace

extern "C" int fdatasync(int descriptor)
{
    if (broken(descriptor)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fdatasync, descriptor));
}

extern "C" int fsync(int descriptor)
{
    if (broken(descriptor)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

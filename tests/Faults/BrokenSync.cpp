// A disk that can no longer write some files, for a program started with this library in LD_PRELOAD: once
// the file that ZORVANEK_BREAK_SYNC names exists, every sync of a file whose name ends in what that file
// holds fails as the system reports a failed write-back ("-wal" for a database's log, ".db" for the
// database itself). Other syncs, and all of them before that, go through.

#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

std::string pathOf(int descriptor)
{
    std::array<char, 4096> target{};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t size = readlink(link.c_str(), target.data(), target.size());
    return size > 0 ? std::string(target.data(), size) : std::string();
}

bool broken(int descriptor)
{
    const char* trigger = std::getenv("ZORVANEK_BREAK_SYNC");
    if (!trigger)
        return false;
    std::ifstream file(trigger);
    const std::string ending{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return file.is_open() && !ending.empty() && pathOf(descriptor).ends_with(ending);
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

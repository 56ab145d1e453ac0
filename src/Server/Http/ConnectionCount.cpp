#include "Server/Http/ConnectionCount.h"

#include <sys/stat.h>

namespace zorvanek::server {
namespace {

/// The inode of the file that the descriptor names, or 0 where it names none.
ino_t inodeOf(int descriptor)
{
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? status.st_ino : 0;
}

}  // namespace

void ConnectionCount::handOver(int socket)
{
    const ino_t inode = inodeOf(socket);
    const std::lock_guard lock(_mutex);
    // Its number was free for this socket, so an earlier connection with it is closed.
    if (!_unreported.insert_or_assign(socket, inode).second) {
        --_count;
        _dropped(socket);
    }
    ++_count;
}

void ConnectionCount::refused(int socket)
{
    const std::lock_guard lock(_mutex);
    if (_unreported.erase(socket) > 0)
        --_count;
}

void ConnectionCount::started(int socket)
{
    const std::lock_guard lock(_mutex);
    _unreported.erase(socket);
}

void ConnectionCount::closed()
{
    const std::lock_guard lock(_mutex);
    --_count;
}

bool ConnectionCount::below(unsigned limit)
{
    const std::lock_guard lock(_mutex);
    if (_count >= limit)
        dropUnreported();
    return _count < limit;
}

void ConnectionCount::dropUnreported()
{
    std::erase_if(_unreported, [this](const auto& entry) {
        if (inodeOf(entry.first) == entry.second)
            return false;
        --_count;
        _dropped(entry.first);
        return true;
    });
}

}  // namespace zorvanek::server

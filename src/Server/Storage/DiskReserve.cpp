#include "Server/Storage/DiskReserve.h"

#include "Server/Support/Limits.h"
#include "Server/Support/Log.h"

#include <fmt/core.h>

#include <sys/statvfs.h>

#include <cerrno>
#include <system_error>

namespace zorvanek::server::storage {

bool DiskReserve::isLow(Clock::time_point now)
{
    const std::lock_guard lock(_mutex);
    if (_checked && now - *_checked < limits::DISK_RESERVE_CHECK_INTERVAL)
        return _low;
    _checked = now;

    struct statvfs disk {};
    if (statvfs(_folder.c_str(), &disk) != 0) {
        // What cannot be read keeps the last answer: a passing fault should not turn players away.
        logError(fmt::format("cannot read the free space of the database's disk: {}",
                             std::error_code(errno, std::generic_category()).message())
                     .c_str());
        return _low;
    }
    // What an unprivileged process may still write, as the part for root is not the server's to take.
    const bool low = static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize < limits::DISK_RESERVE_BYTES;
    if (low != _low)
        logAlways(
            low ? fmt::format("the database's disk has less than {} MiB free: new players and new records "
                              "get 507 until it has more, and saves of stored records go on",
                              limits::DISK_RESERVE_BYTES / limits::MIB)
                      .c_str()
                : fmt::format("the database's disk has {} MiB free again: new players and new records are "
                              "taken again",
                              limits::DISK_RESERVE_BYTES / limits::MIB)
                      .c_str());
    _low = low;
    return _low;
}

}  // namespace zorvanek::server::storage

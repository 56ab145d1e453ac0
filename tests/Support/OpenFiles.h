#pragma once

#include <sys/resource.h>

#include <algorithm>

namespace zorvanek::test {

/// Lets this process hold `connections`, and gives false where the system does not allow it.
inline bool mayOpen(rlim_t connections)
{
    constexpr rlim_t OWN_FILES = 256;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min(files.rlim_max, connections + OWN_FILES));
    return setrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur >= connections + OWN_FILES;
}

}  // namespace zorvanek::test

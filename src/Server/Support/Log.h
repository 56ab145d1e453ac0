#pragma once

#include <cstdio>

namespace zorvanek::server {

/// Nothing that a client sent belongs in the log: it may be a secret or a token.
inline void logError(const char* message)
{
    std::fprintf(stderr, "zorvanek-server: %s\n", message);
}

}  // namespace zorvanek::server

#pragma once

#include <sys/types.h>

#include <chrono>

namespace zorvanek::test {

/// Waits for a child to end, and kills it where it has not within the time that even a busy machine allows.
/// Whether it ended well: by itself, with success.
bool endsWell(pid_t child, std::chrono::seconds patience = std::chrono::seconds(60));

}  // namespace zorvanek::test

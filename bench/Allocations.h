#pragma once

#include <cstdint>

namespace zorvanek::bench {

/// How often operator new has been called in this program, on any thread.
std::uint64_t allocationCount();

}  // namespace zorvanek::bench

#pragma once

#include <cstddef>
#include <string>

namespace zorvanek {

/// Lower-case hexadecimal digits, two for each byte, from the system's secure source. For identities and
/// secrets, which must not follow the game's seed.
std::string secureRandomHex(std::size_t bytes = 16);

}  // namespace zorvanek

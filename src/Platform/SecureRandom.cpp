/*
 * Fills a buffer from libsodium and spells it as hexadecimal text.
 */
#include "Platform/SecureRandom.h"

#include <fmt/format.h>
#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace zorvanek {

std::string secureRandomHex(std::size_t bytes)
{
    // Repeated calls pass: libsodium answers 1 when it is already initialised.
    if (sodium_init() < 0)
        throw std::runtime_error("the system has no secure random source");
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return fmt::format("{:02x}", fmt::join(random, ""));
}

}  // namespace zorvanek

/*
 * Makes random tokens, hashes and comparisons with libsodium, whose start the first two check
 * before they use it.
 */
#include "Server/Storage/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace zorvanek::server::storage {
namespace {

using Block = std::array<unsigned char, crypto_generichash_BYTES>;

void startSodium()
{
    // Runs once, even with several threads; `sodium_init` is negative only on failure, and a
    // failed start is not tried again.
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("cannot start libsodium");
}

std::string hexadecimal(const Block& block)
{
    std::string text(2 * block.size(), '\0');
    // The extra byte is for the terminating zero, which lands on the string's own.
    sodium_bin2hex(text.data(), text.size() + 1, block.data(), block.size());
    return text;
}

}  // namespace

std::string randomToken()
{
    startSodium();
    Block token;
    randombytes_buf(token.data(), token.size());
    return hexadecimal(token);
}

std::string digest(std::initializer_list<std::string_view> parts)
{
    startSodium();
    std::string framed;
    // Lengths keep the parts apart: "ab", "c" becomes "2:ab1:c", but "a", "bc" becomes "1:a2:bc".
    // Another framing would change every digest, including the stored key layout's.
    for (const std::string_view part : parts)
        framed.append(std::to_string(part.size())).append(":").append(part);

    Block hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(framed.data()),
                       framed.size(), nullptr, 0);
    return hexadecimal(hash);
}

bool sameSecret(std::string_view first, std::string_view second)
{
    return first.size() == second.size() && sodium_memcmp(first.data(), second.data(), first.size()) == 0;
}

}  // namespace zorvanek::server::storage

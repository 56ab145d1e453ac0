#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zorvanek::server::storage {

/// 256 bits from the system's secure source, in hexadecimal.
std::string randomToken();

/// BLAKE2b of the parts, in hexadecimal. Where one part ends and the next begins is part of the hash.
std::string digest(std::initializer_list<std::string_view> parts);

/// Takes the same time wherever the two differ.
bool sameSecret(std::string_view first, std::string_view second);

}  // namespace zorvanek::server::storage

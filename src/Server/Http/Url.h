#pragma once

#include "Server/Http/Message.h"

namespace zorvanek::server {

/// The parts between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

std::string percentDecoded(std::string_view text);

/// The decoded segments of "/a/b". Splitting comes first, so an id may hold an encoded slash.
std::vector<std::string> readPath(std::string_view path);

/// The fields of "a=1&b=two+words".
Fields readForm(std::string_view form);

}  // namespace zorvanek::server

#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace zorvanek {

/// Gives a file new contents in one step that survives a crash or a power cut, making its folder if need
/// be. Only the user can read the result.
std::error_code replacePrivateFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace zorvanek

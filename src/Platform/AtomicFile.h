#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace zorvanek {

/// Gives a file new contents in one step that survives a crash or a power cut, making its folder if need
/// be. Only the user can read the result.
///
/// Each process writes through a draft of its own, so writers need no turns to keep from each other's drafts,
/// and the draft has a name only for the moment before it replaces the file where the folder can hold a file
/// without one. The drafts that processes which have gone left behind are removed.
///
/// A file that is a symbolic link is written where the link leads, and the link stays.
std::error_code replacePrivateFile(const std::filesystem::path& file, std::string_view contents);

/// Where a chain of symbolic links ends, so that a file kept elsewhere through a link (a synced folder, say)
/// is written there and the link stays. A file that is no link, or is not there yet, is where it ends.
std::filesystem::path whereLinksLead(std::filesystem::path file, std::error_code& error);

}  // namespace zorvanek

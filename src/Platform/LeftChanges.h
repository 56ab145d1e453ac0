#pragma once

#include <filesystem>
#include <vector>

namespace zorvanek {

/// A file of its own beside the save, for the changes of a copy that ended without getting the save's lock: a
/// name that no other process takes, since several may end so at once.
std::filesystem::path newLeftChangesFile(const std::filesystem::path& save);

/// The files of changes that copies left beside the save, by any process.
std::vector<std::filesystem::path> leftChangesBeside(const std::filesystem::path& save);

}  // namespace zorvanek

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvanek {

/// The name of the draft through which this process replaces the file of the name given, in the same folder:
/// the number of the process sets it apart from the drafts of others.
std::string draftOfThisProcess(std::string_view file);

/// Removes the drafts of the file that processes which are no longer running left beside it, as one killed
/// while it saved does. The drafts of running processes stay.
void removeDraftsOfGoneProcesses(const std::filesystem::path& file);

}  // namespace zorvanek

#include "Platform/LeftChanges.h"

#include "Platform/SecureRandom.h"

#include <fmt/core.h>

#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace zorvanek {
namespace {

constexpr std::string_view LEFT = ".left-";
/// Beside the number of the process, which another machine on a shared folder may share.
constexpr std::size_t RANDOM_BYTES = 8;

/// The rest of the name is the process's number and random digits: a draft of such a file, or one set aside
/// as damaged, has more.
bool isLeftChanges(std::string_view entry, std::string_view save)
{
    if (!entry.starts_with(save) || !entry.substr(save.size()).starts_with(LEFT))
        return false;
    const std::string_view rest = entry.substr(save.size() + LEFT.size());
    return !rest.empty() && std::ranges::all_of(rest, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-';
    });
}

}  // namespace

std::filesystem::path newLeftChangesFile(const std::filesystem::path& save)
{
    return fmt::format("{}{}{}-{}", save.string(), LEFT, ::getpid(), secureRandomHex(RANDOM_BYTES));
}

std::vector<std::filesystem::path> leftChangesBeside(const std::filesystem::path& save)
{
    const std::string name = save.filename().string();
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(save.parent_path(), error), end; !error && entry != end;
         entry.increment(error))
        if (isLeftChanges(entry->path().filename().string(), name))
            found.push_back(entry->path());
    std::ranges::sort(found);
    return found;
}

}  // namespace zorvanek

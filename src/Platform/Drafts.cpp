/*
 * Names a draft FILE.draft-PID after the process that writes it, and sweeps away the drafts of
 * processes that have ended by reading that number back out of each name in the folder.
 */
#include "Platform/Drafts.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>

namespace zorvanek {
namespace {

constexpr std::string_view DRAFT = ".draft-";

std::optional<pid_t> writerOf(std::string_view entry, std::string_view file)
{
    if (!entry.starts_with(file) || !entry.substr(file.size()).starts_with(DRAFT))
        return std::nullopt;
    const std::string_view number = entry.substr(file.size() + DRAFT.size());
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), writer);
    // The rest must be one positive number to its last character: "12x" stops early and is no
    // draft, and kill() would take 0 or less as a group of processes.
    if (error != std::errc() || end != number.data() + number.size() || writer <= 0)
        return std::nullopt;
    return writer;
}

bool hasGone(pid_t process)
{
    // Signal 0 delivers nothing and only checks. A failure with EPERM means that the process
    // exists under another user, so ESRCH alone counts as gone.
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string draftOfThisProcess(std::string_view file)
{
    return std::string(file) + std::string(DRAFT) + std::to_string(::getpid());
}

void removeDraftsOfGoneProcesses(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<pid_t> writer = writerOf(entry->path().filename().string(), name);
        std::error_code ignored;  // a draft that another process removed first
        if (writer && *writer != ::getpid() && hasGone(*writer))
            std::filesystem::remove(entry->path(), ignored);
    }
}

}  // namespace zorvanek

#include "Platform/AtomicFile.h"

#include "Platform/Drafts.h"
#include "System/Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace zorvanek {
namespace {

constexpr mode_t PRIVATE = S_IRUSR | S_IWUSR;

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(const Descriptor& file, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = ::write(file.number(), contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return ::fsync(file.number()) == 0 ? std::error_code() : lastError();
}

std::error_code writeNamedDraft(const Descriptor& folder, const std::string& draft, std::string_view contents)
{
    const Descriptor file(
        ::openat(folder.number(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, PRIVATE));
    return file.isOpen() ? writeAndSync(file, contents) : lastError();
}

/// Writes the draft without a name and names it once it is whole, so that a process killed on the way leaves
/// nothing. Some file systems cannot hold a file without a name, and without /proc it cannot be named: the
/// draft is then written under its name.
std::error_code writeDraft(const Descriptor& folder, const std::string& draft, std::string_view contents)
{
    // A draft by this number is one that a process which has gone left behind.
    ::unlinkat(folder.number(), draft.c_str(), 0);
    const Descriptor unnamed(::openat(folder.number(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, PRIVATE));
    if (!unnamed.isOpen())
        return writeNamedDraft(folder, draft, contents);
    if (const std::error_code error = writeAndSync(unnamed, contents))
        return error;
    const std::string self = "/proc/self/fd/" + std::to_string(unnamed.number());
    if (::linkat(AT_FDCWD, self.c_str(), folder.number(), draft.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return {};
    return writeNamedDraft(folder, draft, contents);
}

}  // namespace

std::filesystem::path whereLinksLead(std::filesystem::path file, std::error_code& error)
{
    constexpr int MOST_LINKS = 40;  // the system's own limit
    for (int links = 0; links < MOST_LINKS; ++links) {
        std::error_code notALink;
        const std::filesystem::path next = std::filesystem::read_symlink(file, notALink);
        // Neither a file that is no link nor one that is not there yet leads further.
        if (notALink.value() == EINVAL || notALink.value() == ENOENT)
            return file;
        if (notALink) {
            error = notALink;
            return file;
        }
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return file;
}

std::error_code replacePrivateFile(const std::filesystem::path& link, std::string_view contents)
{
    std::error_code error;
    const std::filesystem::path file = whereLinksLead(link, error);
    if (error)
        return error;
    const std::filesystem::path folderPath = file.has_parent_path() ? file.parent_path() : ".";
    std::filesystem::create_directories(folderPath, error);
    if (error)
        return error;
    const Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return lastError();
    removeDraftsOfGoneProcesses(folderPath / file.filename());
    const std::string name = file.filename().string();

    const std::string draft = draftOfThisProcess(name);
    error = writeDraft(folder, draft, contents);
    if (!error && ::renameat(folder.number(), draft.c_str(), folder.number(), name.c_str()) != 0)
        error = lastError();
    if (error) {
        ::unlinkat(folder.number(), draft.c_str(), 0);
        return error;
    }
    // The rename itself is on disk only once the folder is. Some file systems cannot sync a folder.
    return ::fsync(folder.number()) == 0 || errno == EINVAL ? std::error_code() : lastError();
}

}  // namespace zorvanek

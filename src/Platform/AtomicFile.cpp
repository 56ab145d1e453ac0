#include "Platform/AtomicFile.h"

#include "System/Descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace zorvanek {
namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeNewFile(const std::filesystem::path& path, std::string_view contents)
{
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.isOpen())
        return lastError();
    while (!contents.empty()) {
        const ssize_t written = ::write(file.number(), contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return ::fsync(file.number()) == 0 ? std::error_code() : lastError();
}

}  // namespace

std::error_code replacePrivateFile(const std::filesystem::path& file, std::string_view contents)
{
    const std::filesystem::path folderPath = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folderPath, error);
    if (error)
        return error;
    const Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return lastError();
    // Two running copies of the game must not share the draft, so its writers take turns on a lock of the
    // file's own: the folder's is held for as long as a copy searches for the server on this machine. Where
    // locks are not offered, go on without.
    const Descriptor turn(
        ::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (turn.isOpen())
        ::flock(turn.number(), LOCK_EX);

    // Not the ".new" of earlier versions, which take turns on the folder's lock instead. A lock that cannot
    // be opened, as one that another user left behind, must not stop every save: the draft is then this
    // process's own.
    const std::filesystem::path draft =
        file.string() + (turn.isOpen() ? ".draft" : ".draft-" + std::to_string(::getpid()));
    ::unlink(draft.c_str());  // left by a writer that was killed
    error = writeNewFile(draft, contents);
    if (!error)
        std::filesystem::rename(draft, file, error);
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    // The rename itself is on disk only once the folder is. Some file systems cannot sync a folder.
    return ::fsync(folder.number()) == 0 || errno == EINVAL ? std::error_code() : lastError();
}

}  // namespace zorvanek

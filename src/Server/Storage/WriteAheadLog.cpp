#include "Server/Storage/WriteAheadLog.h"

#include "Server/Support/Log.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

namespace zorvanek::server::storage {
namespace {

int openWriteAheadLog(const std::filesystem::path& database)
{
    const int log = open((database.string() + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
    if (log < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open the database's log");
    return log;
}

[[noreturn]] void endOnFailedSync(int error)
{
    // The system may have dropped the pages that it could not write, and a later sync would then succeed
    // without them: no save can be acknowledged any more. So the server ends at once, as databases do.
    // What was acknowledged is on disk, and SQLite recovers it from the log at the next start. Of the
    // threads that find the failure, the first says so, and the others wait for the end.
    static std::mutex ending;
    const std::lock_guard first(ending);
    logAlways(fmt::format("cannot sync the database's log ({}), so the server stops: no save since the "
                          "last sync has been acknowledged",
                          std::strerror(error))
                  .c_str());
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

WriteAheadLog::WriteAheadLog(const std::filesystem::path& database) : _descriptor(openWriteAheadLog(database))
{}

void WriteAheadLog::sync() const
{
    if (fdatasync(_descriptor.number()) != 0)
        endOnFailedSync(errno);
}

}  // namespace zorvanek::server::storage

#pragma once

#include "System/Descriptor.h"

#include <filesystem>

namespace zorvanek::server::storage {

/// The database's write-ahead log, which commits leave for this to sync.
class WriteAheadLog {
public:
    /// Opens the log of `database`, which must be in WAL mode already.
    explicit WriteAheadLog(const std::filesystem::path& database);

    /// Puts on disk all that was written to the log before. Where the system fails to, the server ends at
    /// once and says why.
    void sync() const;

private:
    Descriptor _descriptor;
};

}  // namespace zorvanek::server::storage

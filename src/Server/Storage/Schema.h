#pragma once

#include "Server/Storage/Database.h"

namespace zorvanek::server::storage {

/// Opens the server's file for durable writing, and creates it and its tables if need be, or brings those of
/// an earlier version up to date. Derives every record's keys again where they were laid out otherwise than
/// Records lays them out now.
/// Throws, and leaves the file alone, where it belongs to another program or to a later version.
Database openForWriting(const std::filesystem::path& file);

}  // namespace zorvanek::server::storage

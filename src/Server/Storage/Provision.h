#pragma once

#include "Server/Storage/Database.h"

namespace zorvanek::server::storage {

/// Writes the records that the game reads but never creates: the leagues, where they are missing, and
/// the addresses of the push relay, which follow the public URL from one start to the next.
void provision(Database& database, std::string_view publicUrl);

}  // namespace zorvanek::server::storage

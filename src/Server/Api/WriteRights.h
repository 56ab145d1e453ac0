#pragma once

#include "Server/Storage/Records.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

// Who may write which record, as far as the server can tell without the rules of the game.

namespace zorvanek::server {

/// A save or a removal, as the signed-in player asks for it.
struct Write {
    const std::string& player;
    const storage::Address& address;
    /// The new record with its keys derived, or null for a removal.
    const nlohmann::json* record;
    /// Null where there is none yet.
    const storage::Stored* stored;
};

/// Why the player may not make the write, or nothing where they may.
std::optional<std::string> forbidden(storage::Database& database, const Write& write);

}  // namespace zorvanek::server

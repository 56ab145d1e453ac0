#pragma once

#include "Server/Storage/Database.h"

/// Players and their sessions. Only hashes of secrets and tokens are stored. A secret is a random key that
/// the game made, not a word that someone chose, so a fast salted hash protects it.
namespace zorvanek::server::accounts {

/// A new session's token, or nothing where the id is bound to another secret. The first login binds it.
std::optional<std::string> signIn(Database& database, std::string_view player, std::string_view secret);

/// The player whose session this is, unless it is unknown or has expired.
std::optional<std::string> playerOf(Database& database, std::string_view token);

}  // namespace zorvanek::server::accounts

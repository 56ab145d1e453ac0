#pragma once

#include "Server/Storage/Database.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// Players and their sessions. Only hashes of secrets and tokens are stored. A secret is a random key that
// the game made, not a word that someone chose, so a fast salted hash protects it.

namespace zorvanek::server::storage {

enum class Standing { Unknown, Known, WrongSecret };

/// Whether the id is a player's, and this secret the one that it is bound to.
Standing standingOf(Database& database, std::string_view player, std::string_view secret);

/// A new session's token, or nothing where the id is bound to another secret. The first login binds it.
/// The player keeps its newest sessions only, the new one among them.
std::optional<std::string> signIn(Database& database, std::string_view player, std::string_view secret);

/// The sessions that one reading connection has looked up, so that most requests need no query of their
/// own. What it learnt holds only until the session expires and while no other connection has committed,
/// so a session is refused the moment it ends, whatever ends it.
class SessionCache {
public:
    using Clock = std::chrono::system_clock;

    /// The player whose session this is, unless it is unknown or has expired. Runs inside a `read` of
    /// `reader`, so that the check and the query see the same file.
    std::optional<std::string> playerOf(Database& reader, std::string_view token, Clock::time_point now);

private:
    struct Session {
        std::string player;
        std::int64_t expires;  ///< in seconds since 1970, as stored
    };

    /// Finds a token by the text that the request holds, without a copy of it.
    struct TokenHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::int64_t _dataVersion = -1;
    /// By the token itself, so that a request whose session is known needs no hash of it. This thread's
    /// memory is the only place that keeps a token as sent, and only the tokens of known sessions.
    std::unordered_map<std::string, Session, TokenHash, std::equal_to<>> _sessions;
};

}  // namespace zorvanek::server::storage

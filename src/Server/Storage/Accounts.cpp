/*
 * Binds player ids to secrets, hands out session tokens and finds the player behind a token.
 * `signIn` writes the rows that `SessionCache` later reads, and the two meet in the token's
 * digest, the form in which the table holds it.
 */
#include "Server/Storage/Accounts.h"

#include "Server/Storage/Secrets.h"
#include "Server/Support/Limits.h"

#include <chrono>

namespace zorvanek::server::storage {
namespace {

/// Far more than one thread sees in the time between two commits.
constexpr std::size_t MAX_CACHED = 4096;

}  // namespace

Standing standingOf(Database& database, std::string_view player, std::string_view secret)
{
    Rows known = database.query("SELECT salt, secret_hash FROM players WHERE id = ?", player);
    if (!known.next())
        return Standing::Unknown;
    // The salt has to come first, as in the digest that `signIn` stores.
    return sameSecret(digest({known.text(0), secret}), known.text(1)) ? Standing::Known
                                                                      : Standing::WrongSecret;
}

std::optional<std::string> signIn(Database& database, std::string_view player, std::string_view secret)
{
    const Standing standing = standingOf(database, player, secret);
    if (standing == Standing::WrongSecret)
        return std::nullopt;
    if (standing == Standing::Unknown) {
        const std::string salt = randomToken();
        database.run("INSERT INTO players (id, salt, secret_hash) VALUES (?, ?, ?)", player, salt,
                     digest({salt, secret}));
    }

    std::string token = randomToken();
    // Expired sessions go first, so that they take none of the places counted below. The trim
    // leaves room for one more: with a limit of 5 it keeps 4, and the insert makes 5.
    database.run("DELETE FROM sessions WHERE expires <= unixepoch()");
    // The index by player keeps both to the player's own few sessions. Those of a server that numbered
    // none are older than any numbered one, and among themselves the first to expire began first.
    database.run("DELETE FROM sessions WHERE player = ?1 AND token_hash NOT IN (SELECT token_hash "
                 "FROM sessions WHERE player = ?1 ORDER BY number DESC, expires DESC LIMIT ?2)",
                 player, limits::SESSIONS_PER_PLAYER - 1);
    // The new number is one above the player's highest, or 1 where no session is left, which ranks
    // this session as the newest at the next trim.
    database.run("INSERT INTO sessions (token_hash, player, expires, number) VALUES (?1, ?2, "
                 "unixepoch() + ?3, (SELECT coalesce(max(number), 0) + 1 FROM sessions WHERE player = ?2))",
                 digest({token}), player, limits::SESSION_LIFETIME.count());
    // The caller gets the token itself, which cannot be read back from the table later.
    return token;
}

std::optional<std::string> SessionCache::playerOf(Database& reader, std::string_view token,
                                                  Clock::time_point now)
{
    const std::int64_t version = reader.snapshotVersion();
    // Has to come before the lookup, or a session that another connection deleted would still be
    // found. A full cache is emptied whole, which costs no more than fresh queries.
    if (version != _dataVersion || _sessions.size() >= MAX_CACHED) {
        _sessions.clear();
        _dataVersion = version;
    }

    // Rounds down to match the stored whole seconds: a session with `expires` 1000 still holds at
    // 999.9 and is refused from 1000.0 on, just when the delete in `signIn` would take it.
    const std::int64_t seconds = std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
    auto known = _sessions.find(token);
    if (known == _sessions.end()) {
        Rows session =
            reader.query("SELECT player, expires FROM sessions WHERE token_hash = ?", digest({token}));
        // Unknown tokens are not remembered, so they take no room and are looked up again each
        // time.
        if (!session.next())
            return std::nullopt;
        known = _sessions.emplace(std::string(token), Session{session.text(0), session.integer(1)}).first;
    }
    // Checked for cached sessions too, since time passing commits nothing and so does not empty
    // the cache.
    return known->second.expires > seconds ? std::optional(known->second.player) : std::nullopt;
}

}  // namespace zorvanek::server::storage

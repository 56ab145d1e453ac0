#include "Server/Storage/Accounts.h"

#include "Server/Storage/Secrets.h"

#include <chrono>

namespace zorvanek::server::accounts {
namespace {

constexpr std::chrono::seconds SESSION_LIFETIME = std::chrono::days(30);

bool bindOrCheckSecret(Database& database, std::string_view player, std::string_view secret)
{
    if (Rows known = database.query("SELECT salt, secret_hash FROM players WHERE id = ?", player);
        known.next())
        return sameSecret(digest({known.text(0), secret}), known.text(1));

    const std::string salt = randomToken();
    database.run("INSERT INTO players (id, salt, secret_hash) VALUES (?, ?, ?)", player, salt,
                 digest({salt, secret}));
    return true;
}

}  // namespace

std::optional<std::string> signIn(Database& database, std::string_view player, std::string_view secret)
{
    if (!bindOrCheckSecret(database, player, secret))
        return std::nullopt;

    std::string token = randomToken();
    database.run("DELETE FROM sessions WHERE expires <= unixepoch()");
    database.run("INSERT INTO sessions (token_hash, player, expires) VALUES (?, ?, unixepoch() + ?)",
                 digest({token}), player, SESSION_LIFETIME.count());
    return token;
}

std::optional<std::string> playerOf(Database& database, std::string_view token)
{
    Rows session = database.query(
        "SELECT player FROM sessions WHERE token_hash = ? AND expires > unixepoch()", digest({token}));
    return session.next() ? std::optional(session.text(0)) : std::nullopt;
}

}  // namespace zorvanek::server::accounts

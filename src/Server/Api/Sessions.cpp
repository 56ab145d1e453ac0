#include "Server/Api/Sessions.h"

#include "Server/Http/Json.h"
#include "Server/Storage/Accounts.h"
#include "Server/Storage/Secrets.h"

#include <fmt/core.h>

#include <strings.h>

namespace zorvanek::server {
namespace {

/// Nothing where the client's party may still make a new player or fail to sign in; else the refusal.
std::optional<Response> overLimit(SignInLimit& limit, const Request& request)
{
    const auto wait = limit.draw(request.client, SignInLimit::Clock::now());
    if (!wait)
        return std::nullopt;
    Response refusal =
        errorResponse(Status::TooManyRequests, "too many new players or failed sign-ins from this address");
    refusal.retryAfter = wait;
    return refusal;
}

}  // namespace

Outcome openSession(const Request& request, const SignInRules& rules, storage::Store& store)
{
    const Fields login = readJsonObject(request.body).texts;
    if (requiredField(login, "gameId") != rules.game.id ||
        !storage::sameSecret(requiredField(login, "gameKey"), rules.game.key)) {
        if (auto refusal = overLimit(rules.limit, request))
            return std::move(*refusal);
        throw Refusal(Status::Unauthorized, "wrong game id or key");
    }

    const std::string& player = requiredName(login, "playerId");
    const std::string& secret = requiredName(login, "secret");
    // Players are never removed and their secrets never change, so what a reader finds stays true.
    storage::Store::Reader& reader = store.reader();
    if (reader.database.read([&] { return storage::standingOf(reader.database, player, secret); }) !=
        storage::Standing::Known)
        if (auto refusal = overLimit(rules.limit, request))
            return std::move(*refusal);

    return store.commit([player, secret, &diskReserve = store.diskReserve()](storage::Database& database) {
        // The players already there keep signing in on a disk nearly full; only new ones are turned away.
        if (diskReserve.isLow() &&
            storage::standingOf(database, player, secret) == storage::Standing::Unknown)
            return errorResponse(Status::InsufficientStorage,
                                 "the server's disk is nearly full: it takes no new players");
        const auto token = storage::signIn(database, player, secret);
        return token ? Response{.body = fmt::format(R"({{"token":{}}})", jsonText(*token))}
                     : errorResponse(Status::Unauthorized, "wrong secret");
    });
}

std::string authenticate(const Request& request, storage::Store::Reader& reader)
{
    const std::string scheme = "Bearer ";
    if (strncasecmp(request.authorization.c_str(), scheme.c_str(), scheme.size()) == 0)
        if (auto player = reader.sessions.playerOf(
                reader.database, std::string_view(request.authorization).substr(scheme.size()),
                storage::SessionCache::Clock::now()))
            return std::move(*player);
    throw Refusal(Status::Unauthorized, "not signed in");
}

}  // namespace zorvanek::server

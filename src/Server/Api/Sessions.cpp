#include "Server/Api/Sessions.h"

#include "Server/Http/Json.h"
#include "Server/Storage/Accounts.h"
#include "Server/Storage/Secrets.h"

#include <fmt/core.h>

#include <strings.h>

namespace zorvanek::server {

Outcome openSession(const Request& request, const GameCredentials& game, storage::Store& store)
{
    const Fields login = readJsonObject(request.body).texts;
    if (requiredField(login, "gameId") != game.id ||
        !storage::sameSecret(requiredField(login, "gameKey"), game.key))
        throw Refusal(Status::Unauthorized, "wrong game id or key");

    const std::string& player = requiredName(login, "playerId");
    const std::string& secret = requiredName(login, "secret");
    return store.commit([player, secret](storage::Database& database) {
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
